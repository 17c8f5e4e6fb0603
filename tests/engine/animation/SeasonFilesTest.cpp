// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/SeasonFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

namespace fs = std::filesystem;

TEST(SeasonValue, SpringIsTheYearAndAnyOtherLetterAddsAHalf) {
    struct Case {
        const char* code;
        float value;
    };
    for (const Case& c : {Case{"s01", 1}, Case{"S01", 1}, Case{"a01", 1.5f}, Case{"A99", 99.5f},
                          Case{"s00", 0}, Case{"x07", 7.5f}}) {
        EXPECT_FLOAT_EQ(SeasonValue(c.code), c.value) << c.code;
    }
}

TEST(SeasonFiles, TheSeasonCodeIsTheLastOneInTheFileName) {
    struct Case {
        const char* path;
        std::optional<std::size_t> start;
    };
    for (const Case& c :
         {Case{"game s01.wem", 5}, Case{"/games/Game A12.wem", 12}, Case{"s01 a02.wem", 4},
          Case{"gameS1.wem", std::nullopt}, Case{"/games/s01/game.wem", std::nullopt},
          Case{"s01", 0}, Case{"ab", std::nullopt}, Case{"/x/S99", 3}}) {
        EXPECT_EQ(findSeasonCode(c.path), c.start) << c.path;
    }
}

#ifdef _WIN32
// A backslash ends a folder as a slash does, and a drive's name ends at its colon.
TEST(SeasonFiles, TheSeasonCodeIsFoundAfterWindowsSeparators) {
    struct Case {
        const char* path;
        std::optional<std::size_t> start;
    };
    for (const Case& c :
         {Case{R"(C:\games\Game A12.wem)", 14}, Case{R"(C:\games\s01\game.wem)", std::nullopt},
          Case{R"(\\server\s01/game a02.wem)", 18}, Case{"C:s01.wem", 2}}) {
        EXPECT_EQ(findSeasonCode(c.path), c.start) << c.path;
    }
}
#endif

TEST(SeasonFiles, AnyListingOrderPlaysInSeasonOrder) {
    std::vector<std::string> listing = {"g a01.wem", "g a02.wem", "g s01.wem", "g s02.wem"};
    const std::vector<std::string> seasonOrder = {"g s01.wem", "g a01.wem", "g s02.wem",
                                                  "g a02.wem"};
    std::sort(listing.begin(), listing.end());
    do {
        std::vector<std::string> sorted = listing;
        sortBySeasonValue(sorted, 2);
        EXPECT_EQ(sorted, seasonOrder);
    } while (std::next_permutation(listing.begin(), listing.end()));
}

TEST(SeasonFiles, FilesOfEqualSeasonValueKeepTheirListingOrder) {
    // Enough files that an unstable sort would reorder the equal ones.
    std::vector<std::string> listing;
    std::vector<std::string> expected;
    for (int year = 20; year >= 10; --year) {
        for (const char* letter : {"s", "S", "a", "A", "x"}) {
            listing.push_back("g " + std::string(letter) + std::to_string(year) + ".wem");
        }
    }
    for (int year = 10; year <= 20; ++year) {
        for (const char* letter : {"s", "S", "a", "A", "x"}) {
            expected.push_back("g " + std::string(letter) + std::to_string(year) + ".wem");
        }
    }
    sortBySeasonValue(listing, 2);
    EXPECT_EQ(listing, expected);
}

class GameFolder : public testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("wem-season-files-" +
                    std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void touch(const std::string& name) const { std::ofstream(m_folder / name) << "x"; }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(GameFolder, ListsTheFilesOfOneGameInSeasonOrderKeepingLetterCase) {
    for (const char* name :
         {"Game a02.wem", "Game s01.wem", "Game A01.wem", "Game s02.wem", "Game x01.wem",
          "game s03.wem", "Game s04.dat", "Game s5.wem", "Other s01.wem"}) {
        touch(name);
    }
    fs::create_directory(m_folder / "Game s06.wem");
    const GameFileList list = listGameFiles(path("Game s02.wem"));
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.files, (std::vector<std::string>{path("Game s01.wem"), path("Game A01.wem"),
                                                    path("Game s02.wem"), path("Game a02.wem")}));
}

TEST_F(GameFolder, FiftyFilesPlayAndFiftyOneAreRefused) {
    for (int year = 1; year <= 25; ++year) {
        const std::string digits = std::to_string(100 + year).substr(1); // two digits
        touch("g s" + digits + ".wem");
        touch("g a" + digits + ".wem");
    }
    const GameFileList full = listGameFiles(path("g s01.wem"));
    EXPECT_EQ(full.error, "");
    ASSERT_EQ(full.files.size(), 50u);
    EXPECT_EQ(full.files.front(), path("g s01.wem"));
    EXPECT_EQ(full.files[1], path("g a01.wem"));
    EXPECT_EQ(full.files.back(), path("g a25.wem"));

    touch("g s26.wem");
    const GameFileList refused = listGameFiles(path("g s01.wem"));
    EXPECT_TRUE(refused.files.empty());
    EXPECT_EQ(refused.error,
              "More than 50 files match \"g ???.wem\"; at most 50 seasons can be animated.");
}

TEST_F(GameFolder, ExplainsWhyThereIsNoList) {
    EXPECT_EQ(listGameFiles("").error, "No file is currently open.");
    EXPECT_EQ(listGameFiles("ab").error, "No file is currently open.");
    EXPECT_EQ(listGameFiles(path("game.wem")).error,
              "Current file name must contain \"Snn\" or \"Ann\",\rwhere \"nn\" are digits.");
    const GameFileList missing = listGameFiles(path("gone/g s01.wem"));
    EXPECT_TRUE(missing.files.empty());
    EXPECT_NE(missing.error.find("Cannot list the folder"), std::string::npos) << missing.error;
}

} // namespace
} // namespace wem
