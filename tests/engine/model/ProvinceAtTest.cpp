#include "model/ProvinceAt.h"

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

} // namespace
} // namespace wem
