// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MapCheck.h"

#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/SmallMap.h"

#include <functional>
#include <gtest/gtest.h>

namespace wem {
namespace {

struct SmallMap {
    Game game;
    ProvinceIndex index;
};

SmallMap readSmallMap() {
    test::TempFolder folder;
    test::writeSmallMap(folder);
    SmallMap map;
    EXPECT_FALSE(LoadMapDefinition(map.game, folder.path()).has_value());
    auto index = LoadProvinceIndex(folder.path(), map.game);
    EXPECT_TRUE(std::holds_alternative<ProvinceIndex>(index));
    map.index = std::get<ProvinceIndex>(std::move(index));
    return map;
}

Province& record(Game& game, const char* abbrev) {
    return game.provinces[FindProvince(game, abbrev)];
}

// Moves a point to the centre of a map pixel.
void moveLabel(SmallMap& map, const char* abbrev, int x, int y) {
    record(map.game, abbrev).x1 = (static_cast<float>(x) + 0.5F) / test::kSmallMapWidth;
    record(map.game, abbrev).y1 = (static_cast<float>(y) + 0.5F) / test::kSmallMapHeight;
}

void moveUnit(SmallMap& map, const char* abbrev, int x, int y) {
    record(map.game, abbrev).x2 = (static_cast<float>(x) + 0.5F) / test::kSmallMapWidth;
    record(map.game, abbrev).y2 = (static_cast<float>(y) + 0.5F) / test::kSmallMapHeight;
}

void setLink(LinkRow& row, int from, int to) {
    for (int& entry : row) {
        if (entry == from) {
            entry = to;
            return;
        }
    }
}

// Adds (or, with linked false, removes) the link both ways.
void link(SmallMap& map, std::array<LinkRow, kMaxProvinces + 1>& links, const char* a,
          const char* b, bool linked = true) {
    const int p = FindProvince(map.game, a);
    const int q = FindProvince(map.game, b);
    setLink(links[static_cast<std::size_t>(p)], linked ? 0 : q, linked ? q : 0);
    setLink(links[static_cast<std::size_t>(q)], linked ? 0 : p, linked ? p : 0);
}

void rename(SmallMap& map, const char* from, const char* to) {
    record(map.game, from).abbrev = to;
}

TEST(MapCheck, TheSmallMapPassesAndEveryHitShareIsWhole) {
    const SmallMap map = readSmallMap();
    const MapCheckReport report = CheckMap(map.game, map.index);
    EXPECT_TRUE(report.passes());
    ASSERT_EQ(report.hitShares.size(), 4u);
    for (const HitShare& share : report.hitShares) {
        EXPECT_EQ(share.hits, share.pixels);
        EXPECT_EQ(share.pixels, share.province == 4 ? 1200 : 400);
    }
}

// The findings of a report, as "check:record" or "links:pair".
std::vector<std::string> findings(const Game& game, const MapCheckReport& report) {
    std::vector<std::string> found;
    const auto add = [&](const char* check, int record) {
        found.push_back(std::string(check) + ":" + game.provinces[record].abbrev);
    };
    for (const PointOutside& p : report.pointsOutside) {
        add("outside", p.record);
    }
    for (const UnitNearerOtherLabel& u : report.unitsNearerOtherLabel) {
        add("nearer", u.record);
    }
    for (const UnitNearBorder& u : report.unitsNearBorder) {
        add("border", u.record);
    }
    for (const BorderMismatch& b : report.borderMismatches) {
        found.push_back("links:" + b.first + "-" + b.second);
    }
    return found;
}

// Each change breaks one rule (a point off the map two); the report names the record or
// the pair.
TEST(MapCheck, FindsEachKindOfProblem) {
    using Findings = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(SmallMap&)> change;
        Findings expected;
    };
    const Case cases[] = {
        {"a label in the next province",
         [](SmallMap& m) { moveLabel(m, "aaa", 25, 4); },
         {"outside:aaa"}},
        {"a unit point off the map",
         [](SmallMap& m) { moveUnit(m, "SEA", 45, 40); },
         {"outside:SEA", "border:SEA"}},
        {"a unit nearer the next label",
         [](SmallMap& m) {
             moveLabel(m, "aaa", 1, 1);
             moveLabel(m, "bbb", 24, 10);
         },
         {"nearer:aaa"}},
        {"a unit 3 px from the next province",
         [](SmallMap& m) { moveUnit(m, "ccc", 42, 12); },
         {"border:ccc"}},
        {"a unit 6 px from the sea",
         [](SmallMap& m) { moveUnit(m, "bbb", 30, 14); },
         {"border:bbb"}},
        {"a unit 7 px from the sea", [](SmallMap& m) { moveUnit(m, "bbb", 30, 13); }, {}},
        {"a unit 6 px from the map's edge",
         [](SmallMap& m) { moveUnit(m, "SEA", 45, 34); },
         {"border:SEA"}},
        {"a unit 6 px from a pixel of no province",
         [](SmallMap& m) { m.index.records[12 * test::kSmallMapWidth + 4] = 0; },
         {"border:aaa"}},
        {"touching, not linked",
         [](SmallMap& m) { link(m, m.game.armyLinks, "aaa", "bbb", false); },
         {"links:aaa-bbb"}},
        {"linked, not touching",
         [](SmallMap& m) { link(m, m.game.armyLinks, "aaa", "ccc"); },
         {"links:aaa-ccc"}},
        {"a sea area touching a coast it is not linked with",
         [](SmallMap& m) { link(m, m.game.fleetLinks, "SEA", "ccc", false); },
         {"links:SEA-ccc"}},
        {"a border of two pixel edges",
         [](SmallMap& m) {
             for (int y = 2; y < 20; ++y) {
                 m.index.records[static_cast<std::size_t>(y * test::kSmallMapWidth + 20)] = 0;
             }
         },
         {"links:aaa-bbb"}},
        {"land linked across a strait, apart",
         [](SmallMap& m) {
             rename(m, "aaa", "den");
             rename(m, "ccc", "swe");
             link(m, m.game.armyLinks, "den", "swe");
         },
         {}},
        {"a strait that touches",
         [](SmallMap& m) {
             rename(m, "aaa", "den");
             rename(m, "bbb", "swe");
         },
         {"links:den-swe"}},
    };
    for (const Case& c : cases) {
        SmallMap map = readSmallMap();
        c.change(map);
        const MapCheckReport report = CheckMap(map.game, map.index);
        EXPECT_EQ(findings(map.game, report), c.expected) << c.what;
        EXPECT_EQ(report.passes(), c.expected.empty()) << c.what;
        EXPECT_EQ(report.problems(), c.expected.size()) << c.what;
    }
}

TEST(MapCheck, TellsTheNearestOffendingPixelAndLabel) {
    SmallMap map = readSmallMap();
    moveUnit(map, "ccc", 42, 12);
    moveLabel(map, "aaa", 1, 1);
    moveLabel(map, "bbb", 24, 10);
    const MapCheckReport report = CheckMap(map.game, map.index);
    ASSERT_EQ(report.unitsNearBorder.size(), 1u);
    const UnitNearBorder& near = report.unitsNearBorder[0];
    EXPECT_EQ(near.x, 39);
    EXPECT_EQ(near.y, 12);
    EXPECT_EQ(map.game.provinces[near.pixelRecord].abbrev, "bbb");
    EXPECT_FLOAT_EQ(near.distance, 3.0F);
    ASSERT_EQ(report.unitsNearerOtherLabel.size(), 1u);
    const UnitNearerOtherLabel& nearer = report.unitsNearerOtherLabel[0];
    EXPECT_EQ(map.game.provinces[nearer.other].abbrev, "bbb");
    EXPECT_NEAR(nearer.ownDistance, std::hypot(9.0, 11.0), 0.01);
    EXPECT_NEAR(nearer.otherDistance, std::hypot(14.0, 2.0), 0.01);
}

TEST(MapCheck, AProvinceWithoutPixelsFailsItsHitShare) {
    SmallMap map = readSmallMap();
    for (int& r : map.index.records) {
        r = r == 3 ? 2 : r;
    }
    link(map, map.game.armyLinks, "ccc", "bbb", false);
    link(map, map.game.fleetLinks, "ccc", "bbb", false);
    link(map, map.game.fleetLinks, "ccc", "SEA", false);
    const MapCheckReport report = CheckMap(map.game, map.index);
    EXPECT_FALSE(report.passes());
    EXPECT_EQ(report.hitShares[2].pixels, 0);
    EXPECT_FALSE(report.hitShares[2].passes());
    EXPECT_EQ(report.hitShares[1].pixels, 800);
    EXPECT_TRUE(report.hitShares[1].passes());
}

} // namespace
} // namespace wem
