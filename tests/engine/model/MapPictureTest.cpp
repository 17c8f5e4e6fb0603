// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BmpHeader.h"
#include "model/Lookups.h"
#include "model/MapCheck.h"
#include "model/MapCheckText.h"
#include "model/MapDefinition.h"
#include "model/ProvinceIndex.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

// Checks the committed map pictures against the board data with the map check that
// wem-cli map-check runs: provinces.png tells which province every pixel of map.bmp
// belongs to (red + 256 * green + 65536 * blue is the index of its prov.dat record, 0 for
// impassable land and the frame).

namespace wem {
namespace {

class MapPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
        auto read = LoadProvinceIndex(WEM_DATA_DIR, game);
        ASSERT_TRUE(std::holds_alternative<ProvinceIndex>(read))
            << std::get<FileError>(read).message();
        index = std::get<ProvinceIndex>(std::move(read));
        report = CheckMap(game, index);
    }

    void SetUp() override { ASSERT_GT(index.width, 0) << "provinces.png could not be read"; }

    static Game game;
    static ProvinceIndex index;
    static MapCheckReport report;
};

Game MapPicture::game;
ProvinceIndex MapPicture::index;
MapCheckReport MapPicture::report;

template <typename Finding>
std::string linesOf(const std::vector<Finding>& findings, const Game& game) {
    std::string lines;
    for (const Finding& finding : findings) {
        if constexpr (std::is_same_v<Finding, BorderMismatch>) {
            lines.append("\n").append(Describe(finding));
        } else {
            lines += "\n" + Describe(game, finding);
        }
    }
    return lines;
}

TEST_F(MapPicture, AllThreeBitmapsAre24BitAndAsLargeAsTheProvincePicture) {
    for (const char* name : {"map.bmp", "mapgrey.bmp", "mapbw.bmp"}) {
        const auto header = ReadBmpHeader(std::string(WEM_DATA_DIR) + "/" + name);
        ASSERT_TRUE(std::holds_alternative<BmpHeader>(header)) << name;
        const BmpHeader& size = std::get<BmpHeader>(header);
        EXPECT_EQ(size.width, index.width) << name;
        EXPECT_EQ(size.height, index.height) << name;
        EXPECT_EQ(size.bitsPerPixel, 24) << name;
    }
}

// The reader refuses pixels that name no record or a coast; every province must be drawn.
TEST_F(MapPicture, EveryProvinceAndSeaAreaHasPixels) {
    std::set<int> seen(index.records.begin(), index.records.end());
    for (int p = 1; p <= game.provinces.count(); ++p) {
        if (!IsCoast(game.provinces[p].abbrev)) {
            EXPECT_EQ(seen.count(p), 1u) << game.provinces[p].abbrev << " has no pixels";
        }
    }
}

TEST_F(MapPicture, TheHitTestFindsThePixelsProvinceUnderEveryPixel) {
    for (const HitShare& share : report.hitShares) {
        EXPECT_TRUE(share.passes()) << HitShareLine(game, share);
    }
}

TEST_F(MapPicture, LabelAndUnitPointsLieInTheirOwnProvince) {
    EXPECT_TRUE(report.pointsOutside.empty()) << linesOf(report.pointsOutside, game);
}

// A unit drawn at its point (a 15 px disc or an 18 px triangle) does not cover its own
// label.
TEST_F(MapPicture, UnitsKeepOffTheirLabel) {
    constexpr float kApart = 14.0F;
    for (const Province& province : game.provinces) {
        const float dx = (province.x2 - province.x1) * static_cast<float>(index.width);
        const float dy = (province.y2 - province.y1) * static_cast<float>(index.height);
        EXPECT_GE(std::hypot(dx, dy), kApart) << province.abbrev << ": the unit covers its label";
    }
}

TEST_F(MapPicture, EveryUnitIsNearerItsOwnLabelThanAnyOtherProvincesLabel) {
    EXPECT_TRUE(report.unitsNearerOtherLabel.empty())
        << report.unitsNearerOtherLabel.size()
        << " units:" << linesOf(report.unitsNearerOtherLabel, game);
}

TEST_F(MapPicture, UnitPointsKeepOffTheBorderOfTheirProvince) {
    EXPECT_TRUE(report.unitsNearBorder.empty())
        << report.unitsNearBorder.size() << " units:" << linesOf(report.unitsNearBorder, game);
}

TEST_F(MapPicture, ProvincesTouchExactlyWhenTheLinksJoinThem) {
    EXPECT_TRUE(report.borderMismatches.empty()) << linesOf(report.borderMismatches, game);
}

} // namespace
} // namespace wem
