// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationBoard.h"
#include "animation/Frame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using testing_board::animationBoard;
using testing_board::setGameText;
using testing_board::unitPointOf;

AnimationTrack trackOf(const Game& game) {
    AnimationTrackBuild build = buildAnimationTrack(game, [] { return 0.5f; });
    EXPECT_TRUE(build.error.empty()) << build.error;
    return build.track.value_or(AnimationTrack{});
}

struct MarkCase {
    const char* name;
    std::vector<std::string> lines;
    bool shownAfterHalfWay; // the mark of the first line; the last line is no mark
};

TEST(ComposeFrame, SupportLinesStayAfterFrame100OnlyWhenBothOrdersStood) {
    const MarkCase cases[] = {
        {"both stood", {"  FRA A(bur) S A(par) hold  ", "  FRA A(par) hold  "}, true},
        {"supported move failed",
         {"  FRA A(bur) S A(par) - spa  ", "[ FRA A(par) - spa ]  "},
         false},
        {"support cut", {"[ FRA A(bur) S A(par) hold ]  cut", "  FRA A(par) hold  "}, false},
        {"supported unit dislodged",
         {"  FRA A(bur) S A(par) hold  ", "[ FRA A(par) hold ]  dislodged retreat spa"},
         false},
        {"supported unit's own support cut",
         {"  FRA A(bur) S A(par) hold  ", "[ FRA A(par) S A(spa) hold ]  cut",
          "  FRA A(spa) hold  "},
         true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = animationBoard();
        setGameText(game, c.lines);
        const AnimationTrack track = trackOf(game);
        // Every support line shows during the first half.
        const std::size_t supportLines = c.lines.size() - 1;
        EXPECT_EQ(composeFrame(track, 0).supports.size(), supportLines);
        EXPECT_EQ(composeFrame(track, 99).supports.size(), supportLines);
        EXPECT_EQ(composeFrame(track, 100).supports.size(), c.shownAfterHalfWay ? 1u : 0u);
        EXPECT_EQ(composeFrame(track, 200).supports.size(), c.shownAfterHalfWay ? 1u : 0u);
    }
}

TEST(ComposeFrame, ConvoyLinesStayAfterFrame100OnlyWhenBothOrdersStood) {
    const MarkCase cases[] = {
        {"both stood", {"  ENG F(NTH) C A(lon) - bel  ", "  ENG A(lon) - bel  "}, true},
        {"convoy failed",
         {"  ENG F(NTH) C A(lon) - bel  ", "[ ENG A(lon) - bel ]  convoy failed"},
         false},
        {"fleet dislodged",
         {"[ ENG F(NTH) C A(lon) - bel ]  dislodged disband", "[ ENG A(lon) - bel ]  "},
         false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = animationBoard();
        setGameText(game, c.lines);
        const AnimationTrack track = trackOf(game);
        EXPECT_EQ(composeFrame(track, 99).convoys.size(), 1u);
        EXPECT_EQ(composeFrame(track, 100).convoys.size(), c.shownAfterHalfWay ? 1u : 0u);
        EXPECT_TRUE(composeFrame(track, 100).supports.empty());
    }
}

TEST(ComposeFrame, MarksJoinTheUnitsWhereTheyStandAtThatStep) {
    Game game = animationBoard();
    setGameText(game, {"  ENG A(yor) S A(lon) - wal  ", "  ENG A(lon) - wal  ",
                       "  ENG F(NTH) C A(lon) - wal  ", "  FRA A(par) S F(bel) hold  ",
                       "  FRA F(bel) hold  "});
    const AnimationTrack track = trackOf(game);
    const Frame frame = composeFrame(track, 50);
    const MapPoint yor = unitPointOf(game, "yor");
    const MapPoint moving{0.1f, 0.2f}; // a quarter of the way from lon (0.1, 0.1) to wal
    ASSERT_EQ(frame.supports.size(), 2u);
    const SupportMark& toArmy = frame.supports[0];
    EXPECT_FLOAT_EQ(toArmy.line.from.x, yor.x);
    EXPECT_FLOAT_EQ(toArmy.line.from.y, yor.y);
    EXPECT_NEAR(toArmy.line.to.y, moving.y, 1e-6f);
    EXPECT_NEAR(toArmy.haloAt.y, moving.y, 1e-6f);
    EXPECT_TRUE(toArmy.armyHalo);
    EXPECT_EQ(toArmy.line.colour, Rgb(0, 255, 255));
    EXPECT_EQ(toArmy.line.width, 3);
    const SupportMark& toFleet = frame.supports[1];
    EXPECT_FALSE(toFleet.armyHalo);
    EXPECT_FLOAT_EQ(toFleet.haloAt.x, unitPointOf(game, "bel").x);

    ASSERT_EQ(frame.convoys.size(), 1u);
    EXPECT_FLOAT_EQ(frame.convoys[0].from.x, unitPointOf(game, "NTH").x);
    EXPECT_NEAR(frame.convoys[0].to.y, moving.y, 1e-6f);
    EXPECT_EQ(frame.convoys[0].colour, Rgb(0, 0, 255));
    EXPECT_EQ(frame.convoys[0].width, 5);

    ASSERT_EQ(frame.units.size(), 5u);
    EXPECT_TRUE(frame.units[1].army);
    EXPECT_NEAR(frame.units[1].at.y, moving.y, 1e-6f);
    EXPECT_FALSE(frame.units[2].army);
    EXPECT_EQ(frame.units[3].country, FindCountry(game, "FRA"));
}

int unitsDrawnAt(const Frame& frame, MapPoint at) {
    int n = 0;
    for (const FrameUnit& unit : frame.units) {
        n += (unit.at.x == at.x && unit.at.y == at.y) ? 1 : 0;
    }
    return n;
}

TEST(ComposeFrame, AdjustmentFramesBlinkBuildsInAndRemovalsOut) {
    Game game = animationBoard();
    game.season = "Autumn";
    setGameText(game, {"  ENG A(lon) - wal  ", "[ FRA A(wal) hold ]  dislodged disband",
                       "  GER A(mun) hold  ", "  ITA A(spa) hold  ", "ADJUSTMENTS",
                       "  ENG build F(lon)", "  GER disband A(mun)"});
    const AnimationTrack track = trackOf(game);
    const MapPoint lon = unitPointOf(game, "lon");
    const MapPoint wal = unitPointOf(game, "wal");
    const MapPoint mun = unitPointOf(game, "mun");
    const MapPoint spa = unitPointOf(game, "spa");

    const Frame lastMove = composeFrame(track, 200);
    EXPECT_FALSE(lastMove.finalOwners);
    EXPECT_EQ(unitsDrawnAt(lastMove, lon), 0);
    EXPECT_EQ(unitsDrawnAt(lastMove, wal), 1);
    EXPECT_EQ(unitsDrawnAt(lastMove, mun), 1);

    for (int f = 201; f <= 400; ++f) {
        SCOPED_TRACE(f);
        const Frame frame = composeFrame(track, f);
        const bool shown = track.adjustmentShown[static_cast<std::size_t>(f - 201)];
        EXPECT_TRUE(frame.finalOwners);
        EXPECT_TRUE(frame.supports.empty());
        EXPECT_EQ(unitsDrawnAt(frame, lon), shown ? 1 : 0);
        EXPECT_EQ(unitsDrawnAt(frame, mun), shown ? 0 : 1);
        // The dislodged unit that disbanded never comes back; the mover into wal stays.
        EXPECT_EQ(unitsDrawnAt(frame, wal), 1);
        EXPECT_EQ(unitsDrawnAt(frame, spa), 1);
    }
    const Frame last = composeFrame(track, 400);
    EXPECT_EQ(unitsDrawnAt(last, lon), 1);
    EXPECT_EQ(unitsDrawnAt(last, mun), 0);
    EXPECT_FALSE(last.units[2].army); // the build, after the three units that stay
}

TEST(ComposeFrame, CentreCountsFollowTheOwnersOfThePhase) {
    Game game = animationBoard();
    game.season = "Autumn";
    game.provinces[FindProvince(game, "bel")].ownerAtStart = "GER";
    game.provinces[FindProvince(game, "bel")].owner = "ENG";
    const AnimationTrack track = trackOf(game);
    EXPECT_EQ(composeFrame(track, 200).centreCounts[2], 1);
    EXPECT_EQ(composeFrame(track, 200).centreCounts[0], 0);
    EXPECT_EQ(composeFrame(track, 201).centreCounts[0], 1);
    EXPECT_EQ(composeFrame(track, 201).centreCounts[2], 0);
}

} // namespace
} // namespace wem
