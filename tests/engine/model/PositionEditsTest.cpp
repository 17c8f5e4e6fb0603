// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PositionEdits.h"

#include "support/GameViews.h"
#include "support/TestBoard.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

Unit dislodgedArmy() {
    return Unit{.country = "FRA",
                .type = "A",
                .location = "bur",
                .status = "dislodged",
                .dislodgedFrom = "mun",
                .origin = "par"};
}

TEST(UnitEditor, OkWritesTypeCountryAndStatus) {
    struct Case {
        UnitChoice choice;
        std::string type, country, status, dislodgedFrom;
    };
    const Case cases[] = {
        // Normal clears the status only.
        {{"A", "FRA", false}, "A", "FRA", "", "mun"},
        // Dislodged here has no known attacker.
        {{"F", "ENG", true}, "F", "ENG", "dislodged", ""},
        // No unit empties the type and keeps the rest for the caller to remove.
        {{"", "", false}, "", "FRA", "", "mun"},
    };
    for (const Case& c : cases) {
        Unit unit = dislodgedArmy();
        applyUnitChoice(unit, c.choice);
        EXPECT_EQ(unit.type, c.type);
        EXPECT_EQ(unit.country, c.country);
        EXPECT_EQ(unit.status, c.status);
        EXPECT_EQ(unit.dislodgedFrom, c.dislodgedFrom);
        EXPECT_EQ(unit.location, "bur");
        EXPECT_EQ(unit.origin, "par");
    }
}

TEST(UnitEditor, TheResultGoesBackIntoTheUnitsTable) {
    Game game = test::TestBoard()
                    .province("aaa")
                    .province("bbb")
                    .unit("ENG", "A", "aaa")
                    .unit("FRA", "F", "bbb")
                    .unit("GER", "A", "ccc")
                    .game;
    Unit changed = game.units[2];
    changed.country = "ITA";
    EXPECT_TRUE(storeEditedUnit(game, 2, changed));
    EXPECT_EQ(test::unitsOf(game),
              (std::vector<std::string>{"ENG A(aaa)", "ITA F(bbb)", "GER A(ccc)"}));

    Unit removed = game.units[1];
    removed.type.clear();
    EXPECT_TRUE(storeEditedUnit(game, 1, removed));
    EXPECT_EQ(test::unitsOf(game), (std::vector<std::string>{"ITA F(bbb)", "GER A(ccc)"}));

    Unit none;
    none.location = "ddd";
    EXPECT_TRUE(storeEditedUnit(game, 0, none)); // no unit chosen: nothing added
    Unit added = none;
    added.type = "A";
    added.country = "RUS";
    EXPECT_TRUE(storeEditedUnit(game, 0, added));
    EXPECT_EQ(test::unitsOf(game),
              (std::vector<std::string>{"ITA F(bbb)", "GER A(ccc)", "RUS A(ddd)"}));
}

TEST(UnitEditor, ANewUnitIsRefusedWhenTheTableIsFull) {
    Game game;
    Unit unit;
    unit.type = "A";
    while (game.units.append(unit)) {
    }
    EXPECT_FALSE(storeEditedUnit(game, 0, unit));
    EXPECT_EQ(game.units.count(), kMaxUnits);
}

TEST(ProvinceEditor, PartOfText) {
    Game game = test::TestBoard()
                    .centre("par", "FRA", true, "FRA")
                    .province("bur")
                    .province("spa")
                    .province("spa.n")
                    .province("MAO")
                    .centre("xxx", "ZZZ", false, "")
                    .armyLink("par", "bur")
                    .armyLink("bur", "spa")
                    .game;
    const std::pair<const char*, const char*> cases[] = {
        {"par", "Part of: France"}, {"bur", "Neutral"}, {"spa.n", "Coast of spa"}, {"MAO", "Sea"},
        {"xxx", "Part of: ZZZ"},
    };
    for (const auto& [abbrev, expected] : cases) {
        EXPECT_EQ(provincePartOf(game, game.provinces[FindProvince(game, abbrev)]), expected);
    }
}

TEST(ProvinceEditor, OkSetsOwnerFromTheListPositionAndTheRetreatState) {
    Game game = test::TestBoard().centre("par", "FRA", true, "FRA").game;
    Province province = game.provinces[1];
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {-1, ""}, {1, "ENG"}, {7, "ITA"}, {8, ""}};
    for (const auto& [position, owner] : cases) {
        applyProvinceChoice(game, province, position, position % 2 == 1);
        EXPECT_EQ(province.owner, owner) << position;
        EXPECT_EQ(province.retreatOpen, position % 2 == 1);
    }
}

} // namespace
} // namespace wem
