// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/SeasonFiles.h"
#include "model/BmpHeader.h"
#include "model/DataFolder.h"
#include "model/ProvinceIndex.h"
#include "model/TextFile.h"
#include "orders/PasteFixes.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// File names are UTF-8 on every system: a name in Latin, Cyrillic or CJK letters is read,
// saved, listed and named in messages as given, and stands on the disk in those letters
// (on Windows, where the ANSI code page holds few of them, too).

namespace wem {
namespace {

namespace fs = std::filesystem;

// The file a UTF-8 name names, as the standard library makes it from UTF-8 itself.
fs::path onDisk(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8(const fs::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

void writeFile(const std::string& name, const std::string& contents) {
    std::ofstream(onDisk(name), std::ios::binary) << contents;
}

// The names in the folder, in UTF-8, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(onDisk(folder))) {
        names.push_back(utf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A folder whose own name is beyond ASCII, under a temporary folder.
class FileNames : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(onDisk(folder)); }

    std::string file(const std::string& name) const { return folder + "/" + name; }

    test::TempFolder temp;
    const std::string folder = temp.path() + "/Partien Ωμέγα";
};

TEST_F(FileNames, AFileOfAnyNameIsSavedReplacedAndReadBack) {
    std::vector<std::string> names = {"Frühling-1901.wem", "Игра.wem", "遊戲 s1901.wem", "😀.txt"};
    for (const std::string& name : names) {
        ASSERT_FALSE(WriteFileAtomically(file(name), "old\r\n").has_value()) << name;
        ASSERT_FALSE(WriteFileAtomically(file(name), name + "\r\n").has_value()) << name;
        EXPECT_TRUE(fs::is_regular_file(onDisk(file(name)))) << name;
        const auto contents = ReadTextFile(file(name));
        ASSERT_TRUE(std::holds_alternative<std::string>(contents)) << name;
        EXPECT_EQ(std::get<std::string>(contents), name + "\r\n");
        const auto start = ReadFileStart(file(name), 3);
        ASSERT_TRUE(std::holds_alternative<std::string>(start)) << name;
        EXPECT_EQ(std::get<std::string>(start), name.substr(0, 3));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(namesIn(folder), names); // in those letters, and no temporary file left
}

TEST_F(FileNames, MessagesNameTheFileAsGiven) {
    const auto missing = ReadTextFile(file("Ölfeld.wem"));
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    EXPECT_EQ(std::get<FileError>(missing).message(),
              file("Ölfeld.wem") + ": the file cannot be opened");

    const auto noFolder = WriteFileAtomically(file("Нет/x.wem"), "x");
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_EQ(noFolder->file, file("Нет/x.wem"));
    EXPECT_EQ(noFolder->reason, "the folder " + file("Нет") + " does not exist");

    const GameFileList unlisted = listGameFiles(file("Нет/Игра s01.wem"));
    EXPECT_NE(unlisted.error.find("Cannot list the folder \"" + file("Нет/") + "\""),
              std::string::npos)
        << unlisted.error;
}

TEST_F(FileNames, TheMapDataIsReadFromAFolderOfAnyName) {
    writeFile(DataFilePath(folder, "prov.dat"), "data");
    EXPECT_EQ(FindProgramFolder(folder).path, folder);
    EXPECT_FALSE(FindProgramFolder(folder).installed);

    for (const char* bitmap : kMapBitmapFiles) {
        writeFile(DataFilePath(folder, bitmap), test::blackBmp(4, 3));
    }
    EXPECT_FALSE(CheckMapBitmaps(folder).has_value());
    writeFile(DataFilePath(folder, "mapgrey.bmp"), test::blackBmp(5, 3));
    const auto otherSize = CheckMapBitmaps(folder);
    ASSERT_TRUE(otherSize.has_value());
    EXPECT_EQ(otherSize->message(), DataFilePath(folder, "mapgrey.bmp") +
                                        ": the picture is 5 x 3 pixels, the map (map.bmp) 4 x 3");

    EXPECT_FALSE(HasProvinceIndex(folder));
    writeFile(DataFilePath(folder, "provinces.png"), "");
    EXPECT_TRUE(HasProvinceIndex(folder));

    const std::string fixes =
        std::get<std::string>(ReadTextFile(DataFilePath(WEM_DATA_DIR, "fixpaste.dat")));
    writeFile(DataFilePath(folder, "fixpaste.dat"), fixes);
    const PasteFixes read = LoadPasteFixes(folder);
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.fixes.size(), LoadPasteFixes(WEM_DATA_DIR).fixes.size());
    EXPECT_FALSE(read.fixes.empty());
}

TEST_F(FileNames, TheSeasonsOfAGameAreListedUnderTheirNames) {
    for (const char* name :
         {"Игра s02.wem", "Игра a01.wem", "Игра s01.wem", "Игра x.wem", "Igra s01.wem"}) {
        writeFile(file(name), "");
    }
    const GameFileList list = listGameFiles(file("Игра s01.wem"));
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.files, (std::vector<std::string>{file("Игра s01.wem"), file("Игра a01.wem"),
                                                    file("Игра s02.wem")}));
}

} // namespace
} // namespace wem
