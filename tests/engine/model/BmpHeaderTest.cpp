// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BmpHeader.h"

#include "support/PictureFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

using test::littleEndian32;

std::string littleEndian16(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// The file header of a BMP file, the picture header given, then `pixelBytes` zero bytes.
std::string bmpWithHeader(const std::string& pictureHeader, std::size_t pixelBytes = 0) {
    const auto pixelsAt = static_cast<std::uint32_t>(14 + pictureHeader.size());
    return "BM" + littleEndian32(0) + littleEndian32(0) + littleEndian32(pixelsAt) + pictureHeader +
           std::string(pixelBytes, '\0');
}

TEST(BmpHeader, ReadsThePictureSizeOfEveryHeaderVersion) {
    const std::string sizes =
        littleEndian32(1040) + littleEndian32(static_cast<std::uint32_t>(-900));
    struct Case {
        const char* name;
        std::string bytes;
        BmpHeader expected;
    };
    const Case cases[] = {
        {"bottom-up rows", test::blackBmp(7, 3), {7, 3, 24}},
        {"top-down rows",
         bmpWithHeader(littleEndian32(40) + sizes + littleEndian16(1) + littleEndian16(8) +
                           std::string(24, '\0'),
                       1040 * 900),
         {1040, 900, 8}},
        {"a later header",
         bmpWithHeader(littleEndian32(124) + sizes + littleEndian16(1) + littleEndian16(32) +
                           std::string(108, '\0'),
                       1040 * 900 * 4),
         {1040, 900, 32}},
        {"the oldest header",
         bmpWithHeader(littleEndian32(12) + littleEndian16(20) + littleEndian16(10) +
                           littleEndian16(1) + littleEndian16(24),
                       60 * 10),
         {20, 10, 24}},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        const auto read = ReadBmpHeader(folder.write("map.bmp", c.bytes));
        ASSERT_TRUE(std::holds_alternative<BmpHeader>(read))
            << c.name << ": " << std::get<FileError>(read).message();
        const BmpHeader& header = std::get<BmpHeader>(read);
        EXPECT_EQ(header.width, c.expected.width) << c.name;
        EXPECT_EQ(header.height, c.expected.height) << c.name;
        EXPECT_EQ(header.bitsPerPixel, c.expected.bitsPerPixel) << c.name;
    }
}

// The bytes with those at `at` written over.
std::string withBytes(std::string bytes, std::size_t at, const std::string& over) {
    bytes.replace(at, over.size(), over);
    return bytes;
}

TEST(BmpHeader, RefusesFilesThatAreNoBitmapWithTheirName) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"a PNG file", test::rgbPng(1, 1, {0}), "not a BMP file"},
        {"cut in its header", test::blackBmp(7, 3).substr(0, 30), "damaged or unknown"},
        {"an unknown header", bmpWithHeader(littleEndian32(20) + std::string(36, '\0')),
         "damaged or unknown"},
        {"no pixels", test::blackBmp(0, 3), "no pixels"},
        {"an empty file", "", "not a BMP file"},
        {"cut in its pixels", test::blackBmp(7, 3).substr(0, 54 + 3 * 24 - 1), "cut short"},
        {"rows wider than the file holds", withBytes(test::blackBmp(7, 3), 18, littleEndian32(70)),
         "cut short"},
        {"pixels beyond the end", withBytes(test::blackBmp(7, 3), 10, littleEndian32(5000)),
         "damaged"},
        {"compressed", withBytes(test::blackBmp(7, 3), 30, littleEndian32(1)), "does not read"},
        {"an unknown depth", withBytes(test::blackBmp(7, 3), 28, littleEndian16(7)),
         "does not read"},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.write("map.bmp", c.bytes);
        const auto read = ReadBmpHeader(path);
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << c.name;
        EXPECT_EQ(std::get<FileError>(read).file, path) << c.name;
        EXPECT_NE(std::get<FileError>(read).reason.find(c.reasonPart), std::string::npos)
            << c.name << ": " << std::get<FileError>(read).reason;
    }
    const auto missing = ReadBmpHeader(folder.file("none.bmp"));
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    EXPECT_EQ(std::get<FileError>(missing).reason, "the file cannot be opened");
}

// The odd one out is named, whichever it is; a missing bitmap is no fault here.
TEST(CheckMapBitmaps, AllAreWholeAndOfTheSizeMostOfThemHave) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        const char* faulty; // "" when all is well
        const char* reasonPart;
    };
    const std::string map = test::blackBmp(7, 3);
    const std::string other = test::blackBmp(5, 3);
    const Case cases[] = {
        {"three alike", {{"map.bmp", map}, {"mapgrey.bmp", map}, {"mapbw.bmp", map}}, "", ""},
        {"grey missing", {{"map.bmp", map}, {"mapbw.bmp", map}}, "", ""},
        {"grey of another size",
         {{"map.bmp", map}, {"mapgrey.bmp", other}, {"mapbw.bmp", map}},
         "mapgrey.bmp",
         "5 x 3 pixels, the map (map.bmp) 7 x 3"},
        {"the colour bitmap of another size",
         {{"map.bmp", other}, {"mapgrey.bmp", map}, {"mapbw.bmp", map}},
         "map.bmp",
         "5 x 3 pixels, the map (mapgrey.bmp) 7 x 3"},
        {"two of two sizes: the colour bitmap decides",
         {{"map.bmp", map}, {"mapbw.bmp", other}},
         "mapbw.bmp",
         "the map (map.bmp)"},
        {"black and white cut short",
         {{"map.bmp", map}, {"mapgrey.bmp", map}, {"mapbw.bmp", map.substr(0, 80)}},
         "mapbw.bmp",
         "cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        for (const auto& [name, bytes] : c.files) {
            folder.write(name, bytes);
        }
        const std::optional<FileError> fault = CheckMapBitmaps(folder.path());
        if (*c.faulty == 0) {
            EXPECT_FALSE(fault) << fault->message();
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->file, folder.file(c.faulty));
        EXPECT_NE(fault->reason.find(c.reasonPart), std::string::npos) << fault->reason;
    }
}

} // namespace
} // namespace wem
