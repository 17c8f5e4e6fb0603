// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/ReadAnimatedUnits.h"

#include "AnimationBoard.h"

#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

using testing_board::animationBoard;
using testing_board::setGameText;

int province(const Game& game, const char* abbrev) {
    return FindProvince(game, abbrev);
}

struct ExpectedUnit {
    int textLine;
    const char* desc;
    const char* country;
    const char* from;
    const char* target;
    const char* final;
    const char* action;
    bool succeeded;
};

TEST(ReadAnimatedUnits, MovementLinesGiveMovesBouncesAndSkipUnusableLines) {
    Game game = animationBoard();
    setGameText(game, {
                          "  ENG A(lon) - wal  ",
                          "[ FRA A(par) - bur ]  ",
                          "  GER A(bur) hold  ",
                          "[ ENG F(NTH) - bel ]  ",
                          "[ FRA F(bel) - NTH ]  ",
                          "  ENG F(MAO) - spa.n  ",
                          "[ ITA F(spa.n) - MAO ]  dislodged disband",
                          "  TUR A(mun) -  yor and more words  ",
                          "[ ENG A(yor) - lon ]  no such unit",
                          "[ eng A(lon) hold ]  syntax error",
                          "a line without a unit",
                          "[ ENG A(xyz) - lon ]  impossible move",
                          "  XXX A(lon) hold  ",
                          "A(lon) hold",
                          "[ RUS A(wal) - xyz ]  impossible move",
                      });
    const AnimatedUnitsRead read = readAnimatedUnits(game);
    ASSERT_TRUE(read.error.empty());
    const ExpectedUnit expected[] = {
        {1, "A(lon)", "ENG", "lon", "wal", "wal", "move", true},
        {2, "A(par)", "FRA", "par", "bur", "par", "full bounce", false},
        {3, "A(bur)", "GER", "bur", "bur", "bur", "", true},
        {4, "F(NTH)", "ENG", "NTH", "bel", "NTH", "half bounce", false},
        {5, "F(bel)", "FRA", "bel", "NTH", "bel", "half bounce", false},
        {6, "F(MAO)", "ENG", "MAO", "spa.n", "spa.n", "move", true},
        {7, "F(spa.n)", "ITA", "spa.n", "MAO", "spa.n", "half bounce", false},
        {8, "A(mun)", "TUR", "mun", "yor", "yor", "move", true},
        // A destination that names no location leaves the unit where it stood.
        {15, "A(wal)", "RUS", "wal", "wal", "wal", "", false},
    };
    ASSERT_EQ(read.units.count(), static_cast<int>(std::size(expected)));
    for (int i = 1; i <= read.units.count(); ++i) {
        const AnimatedUnit& unit = read.units[i];
        const ExpectedUnit& want = expected[i - 1];
        SCOPED_TRACE(want.textLine);
        EXPECT_EQ(unit.textLine, want.textLine);
        EXPECT_EQ(unit.desc, want.desc);
        EXPECT_EQ(unit.country, FindCountry(game, want.country));
        EXPECT_EQ(unit.fromProvince, province(game, want.from));
        EXPECT_EQ(unit.targetProvince, province(game, want.target));
        EXPECT_EQ(unit.finalProvince, province(game, want.final));
        EXPECT_EQ(unit.action, want.action);
        EXPECT_EQ(unit.succeeded, want.succeeded);
        EXPECT_EQ(unit.adjust, 0);
    }
}

TEST(ReadAnimatedUnits, RetreatWordsDecideRetreatAndDisband) {
    Game game = animationBoard();
    setGameText(game, {
                          "  ENG A(lon) - wal  ",
                          "[ FRA A(wal) hold ]  dislodged retreat yor",
                          "[ FRA A(par) hold ]  dislodged retreat bur failed disband",
                          "[ GER A(bur) unordered; hold ]  dislodged disband",
                          "[ GER A(mun) - bel ]  dislodged retreat spa.n",
                          "GER A(bel) !  disband",
                          // The retreat was rejected: nothing was appended, the unit is gone.
                          "[ ITA A(spa) hold ]  dislodged",
                      });
    const AnimatedUnitsRead read = readAnimatedUnits(game);
    ASSERT_EQ(read.units.count(), 7);
    EXPECT_EQ(read.units[1].retreat, 0);
    EXPECT_EQ(read.units[2].retreat, province(game, "yor"));
    EXPECT_EQ(read.units[2].finalProvince, province(game, "yor"));
    EXPECT_EQ(read.units[3].retreat, -1);
    EXPECT_EQ(read.units[3].finalProvince, province(game, "par"));
    EXPECT_EQ(read.units[4].retreat, -1);
    EXPECT_EQ(read.units[5].action, "full bounce");
    EXPECT_EQ(read.units[5].retreat, province(game, "spa.n"));
    EXPECT_EQ(read.units[5].finalProvince, province(game, "spa.n"));
    EXPECT_EQ(read.units[6].desc, "A(bel)");
    EXPECT_EQ(read.units[6].country, FindCountry(game, "GER"));
    EXPECT_EQ(read.units[6].retreat, -1);
    EXPECT_EQ(read.units[7].retreat, -1);
}

TEST(ReadAnimatedUnits, SupportsAndConvoysLinkTheUnitsTheyName) {
    Game game = animationBoard();
    setGameText(game, {
                          "  ENG A(lon) - bel  ",
                          "  ENG F(NTH) C A(lon) - bel  ",
                          "  FRA A(par) S A(bur) hold  ",
                          "  FRA A(bur) hold  ",
                          "  GER A(mun) S ENG A(lon) - bel  ",
                          "[ GER A(spa) S A(wal) hold ]  not used",
                          "  GER A(wal) hold  ",
                          "  ITA A(yor) S  FRA  A(par) hold  ",
                          "  ITA F(MAO) S F(xyz) hold  ",
                      });
    const AnimatedUnitsRead read = readAnimatedUnits(game);
    ASSERT_EQ(read.units.count(), 9);
    EXPECT_EQ(read.units[2].convoyOf, 1);
    EXPECT_EQ(read.units[2].supportOf, 0);
    EXPECT_EQ(read.units[3].supportOf, 4);
    EXPECT_EQ(read.units[5].supportOf, 1);
    EXPECT_EQ(read.units[6].supportOf, 0);
    EXPECT_EQ(read.units[8].supportOf, 3);
    EXPECT_EQ(read.units[9].supportOf, 0);
    for (int u : {1, 4, 7}) {
        EXPECT_EQ(read.units[u].supportOf, 0);
        EXPECT_EQ(read.units[u].convoyOf, 0);
    }
}

TEST(ReadAnimatedUnits, AdjustmentsAddBuildsAndMarkRemovals) {
    Game game = animationBoard();
    game.season = "Autumn";
    setGameText(game, {
                          "  ENG A(lon) - wal  ",
                          "[ FRA A(wal) hold ]  dislodged disband",
                          "  GER A(mun) - bur  ",
                          "  ITA A(spa) hold  ",
                          "  RUS A(yor) hold  ",
                          "ADJUSTMENTS",
                          "  ENG build F(lon)",
                          "  eng BUILD A(par)",
                          "  ENG disband A(wal)",
                          "  GER Disband A(bur) ",
                          "[ ITA disband A(spa) ]  clash",
                          "[ ITA build A(spa) ]  clash",
                          "[ RUS build A(mun) ]  not a home centre",
                          "  XXX build A(bel)",
                      });
    const AnimatedUnitsRead read = readAnimatedUnits(game);
    ASSERT_TRUE(read.error.empty());
    ASSERT_EQ(read.units.count(), 7);
    // The unit that moved into the province is removed, not the one that was dislodged there.
    EXPECT_EQ(read.units[1].adjust, -1);
    EXPECT_EQ(read.units[2].adjust, 0);
    EXPECT_EQ(read.units[3].adjust, -1);
    // Rejected adjustment lines changed nothing.
    EXPECT_EQ(read.units[4].adjust, 0);
    EXPECT_EQ(read.units[5].adjust, 0);

    const AnimatedUnit& fleet = read.units[6];
    EXPECT_EQ(fleet.desc, "F(lon)");
    EXPECT_EQ(fleet.country, FindCountry(game, "ENG"));
    EXPECT_EQ(fleet.fromProvince, province(game, "lon"));
    EXPECT_EQ(fleet.finalProvince, province(game, "lon"));
    EXPECT_EQ(fleet.textLine, 7);
    EXPECT_EQ(fleet.adjust, 1);
    EXPECT_EQ(read.units[7].desc, "A(par)");
    EXPECT_EQ(read.units[7].country, FindCountry(game, "ENG"));
    EXPECT_EQ(read.units[7].adjust, 1);
}

TEST(ReadAnimatedUnits, SupportsNameTheSeasonsUnitsNotTheBuilds) {
    Game game = animationBoard();
    game.season = "Autumn";
    setGameText(game, {"  GER A(mun) - bur  ", "  GER A(bel) S A(mun) - bur  ",
                       "  FRA A(spa) S A(par) hold  ", "  FRA A(par) hold  ", "ADJUSTMENTS",
                       "  GER build A(mun)", "  FRA disband A(par)"});
    const AnimatedUnitsRead read = readAnimatedUnits(game);
    ASSERT_EQ(read.units.count(), 5);
    EXPECT_EQ(read.units[5].desc, "A(mun)");
    EXPECT_EQ(read.units[2].supportOf, 1);
    // The supported unit was removed after the season; its support still happened.
    EXPECT_EQ(read.units[4].adjust, -1);
    EXPECT_EQ(read.units[3].supportOf, 4);
}

std::string holdLine(int n) {
    return "  ENG A(lon) hold  line " + std::to_string(n);
}

TEST(ReadAnimatedUnits, FiftyUnitsAreReadAndOneMoreIsRefused) {
    Game game = animationBoard();
    for (int n = 1; n <= kMaxAnimatedUnits; ++n) {
        game.gameText.append(holdLine(n));
    }
    const AnimatedUnitsRead full = readAnimatedUnits(game);
    EXPECT_TRUE(full.error.empty());
    EXPECT_EQ(full.units.count(), kMaxAnimatedUnits);

    Game tooMany = game;
    tooMany.gameText.append(holdLine(kMaxAnimatedUnits + 1));
    const AnimatedUnitsRead refused = readAnimatedUnits(tooMany);
    EXPECT_EQ(refused.error,
              "The season cannot be animated: its game text names more than 50 units.");
    EXPECT_EQ(refused.units.count(), 0);

    Game buildTooMany = game;
    buildTooMany.gameText.append("ADJUSTMENTS");
    buildTooMany.gameText.append("  ENG build F(lon)");
    EXPECT_FALSE(readAnimatedUnits(buildTooMany).error.empty());
}

} // namespace
} // namespace wem
