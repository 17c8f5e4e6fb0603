// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceIndex.h"

#include "model/MapDefinition.h"
#include "support/SmallMap.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

Game smallMapGame(const test::TempFolder& folder) {
    test::writeSmallMap(folder);
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, folder.path()).has_value());
    return game;
}

TEST(ProvinceIndex, ReadsTheRecordOfEveryPixelAndNoneOffThePicture) {
    test::TempFolder folder;
    const Game game = smallMapGame(folder);
    const auto read = ReadProvinceIndex(folder.file("provinces.png"), game);
    ASSERT_TRUE(std::holds_alternative<ProvinceIndex>(read)) << std::get<FileError>(read).message();
    const ProvinceIndex& index = std::get<ProvinceIndex>(read);
    EXPECT_EQ(index.width, test::kSmallMapWidth);
    EXPECT_EQ(index.height, test::kSmallMapHeight);
    EXPECT_EQ(index.at(0, 0), 1);
    EXPECT_EQ(index.at(20, 19), 2);
    EXPECT_EQ(index.at(59, 0), 3);
    EXPECT_EQ(index.at(59, 39), 4);
    for (const auto& [x, y] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{60, 0}, std::pair{0, 40}}) {
        EXPECT_EQ(index.at(x, y), 0) << x << "," << y;
    }
}

TEST(ProvinceIndex, RefusesPixelsThatNameNoRecordOrACoast) {
    test::TempFolder folder;
    Game game = smallMapGame(folder);
    Province coast;
    coast.abbrev = "bbb.n";
    game.provinces.append(coast);
    struct Case {
        Colour value;
        const char* reasonPart;
    };
    for (const Case& c :
         {Case{6, "pixel 2,1 has the value 6, which names no record"},
          Case{Rgb(0, 1, 0), "value 256"}, Case{5, "pixel 2,1 names the coast bbb.n"}}) {
        const std::string path =
            folder.write("bad.png", test::rgbPng(3, 2, {0, 1, 2, 3, 4, c.value}));
        const auto read = ReadProvinceIndex(path, game);
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << c.value;
        EXPECT_EQ(std::get<FileError>(read).file, path);
        EXPECT_NE(std::get<FileError>(read).reason.find(c.reasonPart), std::string::npos)
            << std::get<FileError>(read).reason;
    }
    folder.write("text.png", "no picture");
    const auto undecodable = ReadProvinceIndex(folder.file("text.png"), game);
    ASSERT_TRUE(std::holds_alternative<FileError>(undecodable));
    EXPECT_EQ(std::get<FileError>(undecodable).reason, "not a PNG file");
}

TEST(ProvinceIndex, AFoldersIndexMustHaveTheSizeOfItsMapBitmap) {
    test::TempFolder folder;
    const Game game = smallMapGame(folder);
    EXPECT_TRUE(HasProvinceIndex(folder.path()));
    EXPECT_TRUE(std::holds_alternative<ProvinceIndex>(LoadProvinceIndex(folder.path(), game)));

    folder.write("map.bmp", test::blackBmp(test::kSmallMapWidth, test::kSmallMapHeight + 1));
    auto read = LoadProvinceIndex(folder.path(), game);
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    EXPECT_EQ(std::get<FileError>(read).message(),
              folder.file("provinces.png") + ": the picture is 60 x 40 pixels, map.bmp 60 x 41");

    std::filesystem::remove(folder.file("map.bmp"));
    read = LoadProvinceIndex(folder.path(), game);
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    EXPECT_EQ(std::get<FileError>(read).file, folder.file("map.bmp"));

    std::filesystem::remove(folder.file("provinces.png"));
    EXPECT_FALSE(HasProvinceIndex(folder.path()));
}

} // namespace
} // namespace wem
