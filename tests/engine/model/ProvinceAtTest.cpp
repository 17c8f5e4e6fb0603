// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceAt.h"

#include "model/Lookups.h"
#include "model/ProvinceIndex.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

void addProvince(Game& game, const char* abbrev, float x1, float y1, float x2, float y2) {
    Province p;
    p.abbrev = abbrev;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    game.provinces.append(p);
}

// aaa's label point lies near bbb's unit point; a coast sits beside its province.
Game pointsBoard() {
    Game game;
    addProvince(game, "aaa", 0.50F, 0.50F, 0.10F, 0.10F);
    addProvince(game, "bbb", 0.90F, 0.90F, 0.56F, 0.50F);
    addProvince(game, "bbb.n", 0.90F, 0.90F, 0.70F, 0.20F);
    addProvince(game, "ccc", 0.30F, 0.80F, 0.30F, 0.80F);
    return game;
}

TEST(ProvinceAt, NearestOfTheLabelAndUnitPointsOfEveryRecord) {
    const Game game = pointsBoard();
    struct Case {
        float u, v;
        const char* expected;
    };
    const Case cases[] = {
        {0.11F, 0.12F, "aaa"},   // its unit point
        {0.52F, 0.50F, "aaa"},   // its label point, though bbb's unit point is near
        {0.55F, 0.50F, "bbb"},   // bbb's unit point
        {0.69F, 0.21F, "bbb.n"}, // a coast's own record
        {0.31F, 0.79F, "ccc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.provinces[ProvinceAt(game, c.u, c.v)].abbrev, c.expected)
            << c.u << "," << c.v;
    }
}

TEST(ProvinceAt, TiesGoToTheEarlierRecord) {
    const Game game = pointsBoard();
    // bbb and bbb.n share their label point.
    EXPECT_EQ(game.provinces[ProvinceAt(game, 0.90F, 0.90F)].abbrev, "bbb");

    // Exactly halfway between two records, whichever comes first in the table wins.
    for (const bool westFirst : {true, false}) {
        Game pair;
        addProvince(pair, westFirst ? "wes" : "eas", 0, 0, westFirst ? 0.25F : 0.75F, 0.5F);
        addProvince(pair, westFirst ? "eas" : "wes", 0, 0, westFirst ? 0.75F : 0.25F, 0.5F);
        EXPECT_EQ(ProvinceAt(pair, 0.5F, 0.5F), 1);
    }
}

TEST(ProvinceAt, LetsTheCallerRunAfterEachRecord) {
    const Game game = pointsBoard();
    int calls = 0;
    ProvinceAt(game, 0.5F, 0.5F, [&calls] { ++calls; });
    EXPECT_EQ(calls, game.provinces.count());
    EXPECT_EQ(ProvinceAt(Game{}, 0.5F, 0.5F), 0);
}

// aaa fills the left half of a 20 x 10 picture, bbb (with two coasts) the right half, but
// for two pixels of no province at the right edge. The point of the coast bbb.n lies near
// aaa's side.
Game splitBoard() {
    Game game;
    addProvince(game, "aaa", 0.10F, 0.50F, 0.20F, 0.50F);
    addProvince(game, "bbb", 0.90F, 0.50F, 0.80F, 0.50F);
    addProvince(game, "bbb.n", 0.5625F, 0.25F, 0.5625F, 0.25F);
    addProvince(game, "bbb.s", 0.5625F, 0.75F, 0.5625F, 0.75F);
    return game;
}

ProvinceIndex splitIndex() {
    ProvinceIndex index{20, 10, {}};
    for (int y = 0; y < index.height; ++y) {
        for (int x = 0; x < index.width; ++x) {
            index.records.push_back(x < 10 ? 1 : (x == 19 && (y == 4 || y == 5) ? 0 : 2));
        }
    }
    return index;
}

TEST(ProvinceAt, WithAnIndexGivesARecordOfThePixelsProvince) {
    const Game game = splitBoard();
    const ProvinceIndex index = splitIndex();
    constexpr auto kAny = ClickTarget::AnyRecord;
    constexpr auto kFleet = ClickTarget::FleetDestination;
    constexpr auto kArmy = ClickTarget::ArmyDestination;
    struct Case {
        const char* what;
        float u, v;
        ClickTarget target;
        const char* expected;
        const char* nearestPoint; // what the rule without an index gives
    };
    const Case cases[] = {
        {"in aaa, far from its points, near bbb.n's", 0.48F, 0.25F, kAny, "aaa", "bbb.n"},
        {"the same for a fleet: aaa has no coasts", 0.48F, 0.25F, kFleet, "aaa", "bbb.n"},
        {"a coast's point", 0.57F, 0.26F, kAny, "bbb.n", "bbb.n"},
        {"the other coast's point", 0.56F, 0.74F, kAny, "bbb.s", "bbb.s"},
        {"near bbb's unit point", 0.75F, 0.45F, kAny, "bbb", "bbb"},
        {"there as a fleet's destination: the nearer coast", 0.75F, 0.45F, kFleet, "bbb.n",
         "bbb.n"},
        {"between the coasts: the earlier one", 0.5625F, 0.5F, kFleet, "bbb.n", "bbb.n"},
        {"a coast's point as an army's destination: the province", 0.57F, 0.26F, kArmy, "bbb",
         "bbb"},
        {"near the other coast's point, for an army", 0.56F, 0.74F, kArmy, "bbb", "bbb"},
        {"in aaa near bbb.n's point, for an army", 0.48F, 0.25F, kArmy, "aaa", "bbb"},
        {"a pixel of no province: nearest point, then the target's record", 0.975F, 0.45F, kFleet,
         "bbb.n", "bbb.n"},
        {"the same for any record", 0.975F, 0.45F, kAny, "bbb", "bbb"},
        {"off the map: nearest point", 1.2F, 0.3F, kAny, "bbb", "bbb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.provinces[ProvinceAt(game, &index, c.target, c.u, c.v)].abbrev, c.expected)
            << c.what;
        EXPECT_EQ(game.provinces[ProvinceAt(game, nullptr, c.target, c.u, c.v)].abbrev,
                  c.nearestPoint)
            << c.what << ", without an index";
    }
}

// A fleet moving from aaa reaches only bbb.s: every click in bbb gives that coast, with or
// without the picture; from a place reaching neither coast, the nearer one.
TEST(ProvinceAt, AFleetsDestinationIsACoastItCanReach) {
    Game game = splitBoard();
    game.fleetLinks[1][0] = FindProvince(game, "bbb.s");
    const ProvinceIndex index = splitIndex();
    const ClickPick fromAaa(ClickTarget::FleetDestination, "aaa");
    const ClickPick fromBbbN(ClickTarget::FleetDestination, "bbb.n");
    for (const ProvinceIndex* picture : {&index, static_cast<const ProvinceIndex*>(nullptr)}) {
        EXPECT_EQ(game.provinces[ProvinceAt(game, picture, fromAaa, 0.57F, 0.26F)].abbrev, "bbb.s");
        EXPECT_EQ(game.provinces[ProvinceAt(game, picture, fromBbbN, 0.57F, 0.26F)].abbrev,
                  "bbb.n");
    }
}

TEST(ProvinceAt, TheCallerRunsAfterEachRecordOnlyInTheNearestPointScan) {
    const Game game = splitBoard();
    const ProvinceIndex index = splitIndex();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    ProvinceAt(game, &index, ClickTarget::AnyRecord, 0.3F, 0.5F, count);
    EXPECT_EQ(calls, 0);
    ProvinceAt(game, &index, ClickTarget::AnyRecord, 0.975F, 0.45F, count);
    EXPECT_EQ(calls, game.provinces.count());
}

} // namespace
} // namespace wem
