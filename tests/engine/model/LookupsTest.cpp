// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

// A tiny board: a split-coast province with two coasts, a sea and an inland province.
Game tinyBoard() {
    Game game;
    for (const char* abbrev : {"spa", "spa.n", "spa.s", "MAO", "mad", "Spa"}) {
        Province p;
        p.abbrev = abbrev;
        game.provinces.append(p);
    }
    // spa=1 spa.n=2 spa.s=3 MAO=4 mad=5 Spa=6
    game.armyLinks[1] = {5};
    game.armyLinks[5] = {1};
    game.fleetLinks[2] = {4};
    game.fleetLinks[3] = {4};
    game.fleetLinks[4] = {2, 3};
    return game;
}

void addUnit(Game& game, const char* country, const char* type, const char* location,
             const char* status = "") {
    Unit u;
    u.country = country;
    u.type = type;
    u.location = location;
    u.status = status;
    game.units.append(u);
}

TEST(Lookups, FindProvinceIsExactAndCaseSensitive) {
    Game game = tinyBoard();
    EXPECT_EQ(FindProvince(game, "spa"), 1);
    EXPECT_EQ(FindProvince(game, "Spa"), 6);
    EXPECT_EQ(FindProvince(game, "spa.s"), 3);
    EXPECT_EQ(FindProvince(game, "SPA"), 0);
    EXPECT_EQ(FindProvince(Game{}, "spa"), 0);
}

TEST(Lookups, FindUnitAtComparesWholeProvincesAndTheLastWins) {
    Game game = tinyBoard();
    addUnit(game, "FRA", "F", "spa.n", "dislodged");
    addUnit(game, "ENG", "F", "MAO");
    EXPECT_EQ(FindUnitAt(game, "spa.s"), 1);
    EXPECT_EQ(FindUnitAt(game, "spa"), 1);
    addUnit(game, "ITA", "A", "spa");
    EXPECT_EQ(FindUnitAt(game, "spa.n"), 3);
    EXPECT_EQ(FindUnitAt(game, "mad"), 0);
    // A location shorter than three characters compares as a whole.
    EXPECT_EQ(FindUnitAt(game, "MA"), 0);
    addUnit(game, "RUS", "A", "MA");
    EXPECT_EQ(FindUnitAt(game, "MA"), 4);
}

TEST(Lookups, MayStandAndIsAdjacent) {
    Game game = tinyBoard();
    EXPECT_TRUE(MayStand(game, "A", "spa"));
    EXPECT_FALSE(MayStand(game, "A", "MAO"));
    EXPECT_FALSE(MayStand(game, "F", "mad"));
    EXPECT_TRUE(MayStand(game, "F", "spa.n"));
    EXPECT_FALSE(MayStand(game, "X", "spa"));
    EXPECT_FALSE(MayStand(game, "A", "nowhere"));

    EXPECT_TRUE(IsAdjacent(game, "A", "spa", "mad"));
    EXPECT_FALSE(IsAdjacent(game, "F", "spa", "MAO"));
    EXPECT_TRUE(IsAdjacent(game, "F", "spa.s", "MAO"));
    EXPECT_FALSE(IsAdjacent(game, "A", "spa", "spa"));
    EXPECT_FALSE(IsAdjacent(game, "A", "spa", "nowhere"));
    EXPECT_FALSE(IsAdjacent(game, "A", "nowhere", "spa"));
}

TEST(Lookups, CanReachProvinceFromACoastReachesAnyCoastOfTheTarget) {
    Game game = tinyBoard();
    addUnit(game, "ENG", "F", "MAO");
    addUnit(game, "FRA", "F", "spa.n");
    EXPECT_TRUE(CanReachProvince(game, 1, "spa"));
    EXPECT_TRUE(CanReachProvince(game, 1, "spa.s"));
    EXPECT_TRUE(CanReachProvince(game, 2, "MAO"));
    EXPECT_FALSE(CanReachProvince(game, 2, "mad"));
}

} // namespace
} // namespace wem
