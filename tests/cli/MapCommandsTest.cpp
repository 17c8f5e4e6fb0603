// SPDX-License-Identifier: GPL-3.0-or-later
#include "../engine/support/SmallMap.h"
#include "CliRun.h"
#include "model/Lookups.h"
#include "model/MapCheck.h"
#include "model/MapDefinition.h"
#include "model/ProvinceAt.h"
#include "model/ProvinceIndex.h"
#include "model/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

namespace fs = std::filesystem;

using test::lineCount;
using test::runCli;
using test::RunResult;
using test::TempFolder;

// The committed map, and the map pixels under points and clicks on it.
class WemCliProvinceAt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
        auto read = LoadProvinceIndex(WEM_DATA_DIR, game);
        ASSERT_TRUE(std::holds_alternative<ProvinceIndex>(read));
        index = std::get<ProvinceIndex>(std::move(read));
    }

    std::string pixelOf(const std::string& abbrev, MapPoint point) const {
        const Province& p = game.provinces[FindProvince(game, abbrev)];
        const float u = point == MapPoint::Label ? p.x1 : p.x2;
        const float v = point == MapPoint::Label ? p.y1 : p.y2;
        return std::to_string(static_cast<int>(u * static_cast<float>(index.width))) + " " +
               std::to_string(static_cast<int>(v * static_cast<float>(index.height)));
    }

    float centre(int pixel, int size) const {
        return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(size);
    }

    // The first pixel whose province is not the one of the nearest label or unit point.
    std::pair<int, int> pixelWhereThePointsMislead() const {
        for (int y = 0; y < index.height; ++y) {
            for (int x = 0; x < index.width; ++x) {
                const int p = index.at(x, y);
                const int nearest =
                    ProvinceAt(game, centre(x, index.width), centre(y, index.height));
                if (p != 0 &&
                    !SameProvince(game.provinces[p].abbrev, game.provinces[nearest].abbrev)) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }

    // Fills the folder with the committed map data but provinces.png.
    void copyDataButTheProvincePicture(const TempFolder& folder) const {
        for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "map.bmp"}) {
            fs::copy_file(fs::path(WEM_DATA_DIR) / name, folder.file(name));
        }
    }

    Game game;
    ProvinceIndex index;
};

TEST_F(WemCliProvinceAt, GivesTheLocationOfEachPixelAsTheWindowsHitTestDoes) {
    const auto [x, y] = pixelWhereThePointsMislead();
    ASSERT_GE(x, 0);
    const std::string misleading = std::to_string(x) + " " + std::to_string(y);
    // Line ends of every kind, blanks around the numbers.
    const std::string input =
        pixelOf("spa.n", MapPoint::Unit) + "\r\n" + pixelOf("spa.n", MapPoint::Label) + "\r" +
        pixelOf("stp.s", MapPoint::Unit) + "\n " + pixelOf("bul.e", MapPoint::Label) + " \n" +
        pixelOf("spa", MapPoint::Label) + "\n" + misleading + "\n";
    TempFolder folder;
    const RunResult result = runCli(folder, {"province-at"}, input);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(lineCount(result.out), 6) << result.out;
    std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 6u) << result.out;
    // A click far from its province's points but near another's gives the province.
    EXPECT_TRUE(SameProvince(lines.back(), game.provinces[index.at(x, y)].abbrev))
        << "pixel " << misleading << ": " << lines.back();
    lines.pop_back();
    EXPECT_EQ(lines, (std::vector<std::string>{"spa.n", "spa.n", "stp.s", "bul.e", "spa"}));
}

// --for picks as the window's presses do; an army's destination is never a coast, over a
// grid of pixels across the whole map.
TEST_F(WemCliProvinceAt, ForGivesWhatAnArmyOrAFleetPicks) {
    const std::string points = pixelOf("spa.n", MapPoint::Unit) + "\n" +
                               pixelOf("spa", MapPoint::Label) + "\n" +
                               pixelOf("bul.e", MapPoint::Label) + "\n";
    struct Case {
        const char* target;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"any", {"spa.n", "spa", "bul.e"}},
        {"army", {"spa", "spa", "bul"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const RunResult result = runCli(folder, {"province-at", "--for", c.target}, points);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(SplitLines(result.out), c.expected) << c.target;
    }
    const RunResult fleet = runCli(folder, {"province-at", "--for=fleet"}, points);
    ASSERT_EQ(fleet.status, 0) << fleet.err;
    for (const std::string& line : SplitLines(fleet.out)) {
        EXPECT_TRUE(IsCoast(line)) << line;
    }

    std::string grid;
    for (int y = 0; y < index.height; y += 3) {
        for (int x = 0; x < index.width; x += 3) {
            grid += std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    const RunResult army = runCli(folder, {"province-at", "--for", "army"}, grid);
    ASSERT_EQ(army.status, 0) << army.err;
    const std::vector<std::string> found = SplitLines(army.out);
    EXPECT_EQ(found.size(), static_cast<std::size_t>(lineCount(grid)));
    EXPECT_EQ(
        std::count_if(found.begin(), found.end(), [](const std::string& l) { return IsCoast(l); }),
        0);

    const RunResult bad = runCli(folder, {"province-at", "--for", "navy"}, points);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "wem-cli: error: --for takes any, army or fleet\n");
    EXPECT_EQ(bad.out, "");
}

TEST_F(WemCliProvinceAt, WithoutAUsableProvincePictureUsesTheNearestPoint) {
    const auto [x, y] = pixelWhereThePointsMislead();
    const std::string nearest =
        game.provinces[ProvinceAt(game, centre(x, index.width), centre(y, index.height))].abbrev;
    const std::string input = std::to_string(x) + " " + std::to_string(y) + "\n";
    struct Case {
        const char* what;
        std::string picture; // "" for none
        const char* warningPart;
    };
    const Case cases[] = {
        {"no provinces.png", "", nullptr},
        {"a damaged one", "damaged", "provinces.png: not a PNG file"},
        {"one of another size", test::rgbPng(2, 1, {1, 2}), "is 2 x 1 pixels, map.bmp 1040 x 900"},
        {"one naming no record", test::rgbPng(1, 1, {200}), "names no record"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        copyDataButTheProvincePicture(data);
        if (!c.picture.empty()) {
            data.write("provinces.png", c.picture);
        }
        TempFolder folder;
        const RunResult result = runCli(folder, {"--data", data.path(), "province-at"}, input);
        EXPECT_EQ(result.status, 0) << c.what << ": " << result.err;
        EXPECT_EQ(result.out, nearest + "\n") << c.what;
        if (c.warningPart == nullptr) {
            EXPECT_EQ(result.err, "") << c.what;
        } else {
            EXPECT_EQ(lineCount(result.err), 1) << c.what << ": " << result.err;
            EXPECT_EQ(result.err.rfind("wem-cli: warning: ", 0), 0u) << result.err;
            EXPECT_NE(result.err.find(c.warningPart), std::string::npos) << result.err;
        }
    }
}

TEST_F(WemCliProvinceAt, BadInputPrintsNothingAndNamesTheLine) {
    struct Case {
        const char* what;
        std::string input;
        const char* messagePart;
    };
    const Case cases[] = {
        {"one number", "12\n", "line 1: \"12\" is not two whole numbers X Y"},
        {"words", "a b\n", "line 1: \"a b\""},
        {"three numbers", "1 2 3\n", "line 1: "},
        {"a fraction", "1.5 2\n", "line 1: "},
        {"right of the map", "1040 0\n", "line 1: pixel 1040 0 lies outside the map (X 0 to 1039"},
        {"above the map", "5 -1\n", "line 1: pixel 5 -1 lies outside"},
        {"an empty line", "1 1\n\n2 2\n", "line 2: \"\""},
        {"after good lines", "1 1\r\n2 2\r\n1 x\r\n", "line 3: \"1 x\""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const RunResult result = runCli(folder, {"province-at"}, c.input);
        EXPECT_EQ(result.status, 2) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(lineCount(result.err), 1) << c.what << ": " << result.err;
        EXPECT_NE(result.err.find(c.messagePart), std::string::npos)
            << c.what << ": " << result.err;
    }
    TempFolder folder;
    const RunResult extra = runCli(folder, {"province-at", "5"}, "1 1\n");
    EXPECT_EQ(extra.status, 2);
    EXPECT_EQ(extra.err,
              "wem-cli: error: usage: wem-cli [--data DIR] province-at [--for any|army|fleet]\n");
}

TEST(WemCliMapCheck, PrintsEveryHitShareAndEachProblem) {
    TempFolder data;
    test::writeSmallMap(data);
    TempFolder folder;
    RunResult result = runCli(folder, {"--data", data.path(), "map-check"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "aaa: 400 of 400 pixels (100.0 %)\nbbb: 400 of 400 pixels (100.0 %)\n"
                          "ccc: 400 of 400 pixels (100.0 %)\nSEA: 1200 of 1200 pixels (100.0 %)\n"
                          "map check: every check passes\n");
    EXPECT_EQ(result.err, "");

    std::vector<test::SmallMapRecord> moved = test::smallMapRecords();
    moved[2].unitX = 42; // ccc's unit, 3 px from bbb
    test::writeSmallMap(data, moved);
    result = runCli(folder, {"--data", data.path(), "map-check"});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.out.find("SEA: 1200 of 1200 pixels (100.0 %)\n"
                              "ccc: the unit point is 3.0 px from the border (pixel (39, 12) of "
                              "bbb); units keep more than 6 px off it\n"
                              "map check: 1 problem\n"),
              std::string::npos)
        << result.out;
}

TEST(WemCliMapCheck, WithoutAUsableProvincePictureTheDataIsBadInput) {
    struct Case {
        const char* what;
        std::string picture; // "" for none
        const char* messagePart;
    };
    const Case cases[] = {
        {"no provinces.png", "", "provinces.png: the file cannot be opened"},
        {"a damaged one", "damaged", "provinces.png: not a PNG file"},
        {"one of another size", test::rgbPng(2, 1, {1, 2}), "is 2 x 1 pixels, map.bmp 60 x 40"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        test::writeSmallMap(data);
        if (c.picture.empty()) {
            fs::remove(data.file("provinces.png"));
        } else {
            data.write("provinces.png", c.picture);
        }
        TempFolder folder;
        const RunResult result = runCli(folder, {"--data", data.path(), "map-check"});
        EXPECT_EQ(result.status, 2) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(lineCount(result.err), 1) << c.what << ": " << result.err;
        EXPECT_NE(result.err.find(c.messagePart), std::string::npos)
            << c.what << ": " << result.err;
    }
}

} // namespace
} // namespace wem
