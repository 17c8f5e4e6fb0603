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

// The file header of a BMP file, then the picture header given.
std::string bmpWithHeader(const std::string& pictureHeader) {
    return "BM" + littleEndian32(0) + littleEndian32(0) + littleEndian32(54) + pictureHeader;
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
                       std::string(24, '\0')),
         {1040, 900, 8}},
        {"a later header",
         bmpWithHeader(littleEndian32(124) + sizes + littleEndian16(1) + littleEndian16(32) +
                       std::string(100, '\0')),
         {1040, 900, 32}},
        {"the oldest header",
         bmpWithHeader(littleEndian32(12) + littleEndian16(20) + littleEndian16(10) +
                       littleEndian16(1) + littleEndian16(24)),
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

} // namespace
} // namespace wem
