// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PngImage.h"

#include "support/PictureFiles.h"
#include "support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace wem {
namespace {

std::string picturePath(const std::string& name) {
    return std::string(WEM_FIXTURE_DIR) + "/pictures/" + name;
}

// The colours of the two filter pictures, one row a line.
std::vector<Colour> expectedColours() {
    std::ifstream in(picturePath("filters.txt"));
    std::vector<Colour> colours;
    for (Colour c; in >> c;) {
        colours.push_back(c);
    }
    return colours;
}

// Both pictures were written by Qt's PNG writer (libpng, which chooses the filter of each
// row); the rows of the RGB one use all five filter types.
TEST(PngImage, ReadsRgbAndRgbaPicturesWithEveryFilterType) {
    const std::vector<Colour> expected = expectedColours();
    ASSERT_EQ(expected.size(), 13u * 9u);
    for (const char* name : {"filters-rgb.png", "filters-rgba.png"}) {
        auto read = ReadPngImage(picturePath(name));
        ASSERT_TRUE(std::holds_alternative<PngImage>(read)) << std::get<FileError>(read).message();
        const PngImage& image = std::get<PngImage>(read);
        EXPECT_EQ(image.width, 13) << name;
        EXPECT_EQ(image.height, 9) << name;
        EXPECT_EQ(image.pixels, expected) << name;
        EXPECT_EQ(image.colourAt(12, 8), expected.back()) << name;
    }
}

// The Paeth filter predicts from the left, upper and upper-left bytes, whichever is nearest
// to left + upper - upper-left, ties in that order. The second pixel of the second row is
// a tie of upper and upper-left, the third one of left and upper-left.
TEST(PngImage, ThePaethFilterBreaksTiesInTheOrderOfThePngStandard) {
    const std::string rows("\0\x14\0\0\x32\0\0\x23\0\0"
                           "\4\xf1\0\0\x1e\0\0\0\0\0",
                           20);
    test::TempFolder folder;
    const auto read =
        ReadPngImage(folder.write("paeth.png", test::pngFile(test::pngHeader(3, 2), rows)));
    ASSERT_TRUE(std::holds_alternative<PngImage>(read)) << std::get<FileError>(read).message();
    EXPECT_EQ(std::get<PngImage>(read).pixels, (std::vector<Colour>{20, 50, 35, 5, 80, 80}));
}

std::string filterPicture() {
    std::ifstream in(picturePath("filters-rgb.png"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A 2 x 1 RGB file whose rows are given as they are stored.
std::string twoPixels(const std::string& rows, const std::string& header = test::pngHeader(2, 1)) {
    return test::pngFile(header, rows);
}

const std::string kTwoPixelRows("\0\1\2\3\4\5\6", 7);

TEST(PngImage, RefusesPicturesItCannotReadAndDamagedFiles) {
    using test::kPngSignature;
    using test::pngChunk;
    using test::pngHeader;
    const std::string good = filterPicture();
    struct Case {
        const char* name;
        std::string bytes;
        const char* reasonPart;
    };
    std::string flippedData = good;
    flippedData[good.find("IDAT") + 10] ^= 0x10;
    const Case cases[] = {
        {"a text file", "P6 2 1 255\n", "not a PNG file"},
        {"cut inside the data", good.substr(0, good.size() / 2), "runs past the end"},
        {"without its end chunk", good.substr(0, good.size() - 12), "ends before its last chunk"},
        {"a changed data byte", flippedData, "IDAT chunk is damaged"},
        {"data first", kPngSignature + pngChunk("IDAT", "x") + pngChunk("IEND", ""),
         "header is not the first chunk"},
        {"two headers",
         kPngSignature + pngChunk("IHDR", pngHeader(2, 1)) + pngChunk("IHDR", pngHeader(2, 1)) +
             pngChunk("IEND", ""),
         "two picture headers"},
        {"a short header", kPngSignature + pngChunk("IHDR", "abc") + pngChunk("IEND", ""),
         "header is damaged"},
        {"no pixels", twoPixels("", pngHeader(0, 1)), "no pixels"},
        {"too large", twoPixels("", pngHeader(5000, 5000)), "larger than"},
        {"16-bit samples", twoPixels(kTwoPixelRows, pngHeader(2, 1, 16, 2)), "16-bit samples"},
        {"a palette", twoPixels(kTwoPixelRows, pngHeader(2, 1, 8, 3)), "colour type 3"},
        {"grey", twoPixels(kTwoPixelRows, pngHeader(2, 1, 8, 0)), "colour type 0"},
        {"interlaced", twoPixels(kTwoPixelRows, pngHeader(2, 1, 8, 2, 1)), "interlaced"},
        {"an unknown needed chunk",
         kPngSignature + pngChunk("IHDR", pngHeader(2, 1)) + pngChunk("ZZZZ", "") +
             pngChunk("IDAT", test::deflated(kTwoPixelRows)) + pngChunk("IEND", ""),
         "\"ZZZZ\""},
        {"data that is no compressed stream",
         kPngSignature + pngChunk("IHDR", pngHeader(2, 1)) + pngChunk("IDAT", "not deflated") +
             pngChunk("IEND", ""),
         "picture data is damaged"},
        {"a row short", twoPixels(kTwoPixelRows.substr(0, 4)), "does not fit"},
        {"a row too long", twoPixels(kTwoPixelRows + "\7"), "does not fit"},
        {"an unknown filter type", twoPixels(std::string("\5").append(kTwoPixelRows.substr(1))),
         "filter type"},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.write("bad.png", c.bytes);
        const auto read = ReadPngImage(path);
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << c.name;
        const FileError& error = std::get<FileError>(read);
        EXPECT_EQ(error.file, path) << c.name;
        EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos)
            << c.name << ": " << error.reason;
    }
    const auto missing = ReadPngImage(folder.file("none.png"));
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    EXPECT_EQ(std::get<FileError>(missing).reason, "the file cannot be opened");
}

// Chunks of no use to the picture are passed over, and its data may be cut into several
// chunks.
TEST(PngImage, ReadsDataSplitAcrossChunksAndSkipsOtherChunks) {
    using test::pngChunk;
    const std::string compressed = test::deflated(kTwoPixelRows);
    const std::string file = test::kPngSignature + pngChunk("IHDR", test::pngHeader(2, 1)) +
                             pngChunk("tEXt", std::string("Comment\0x", 9)) +
                             pngChunk("PLTE", "abc") + pngChunk("IDAT", compressed.substr(0, 5)) +
                             pngChunk("IDAT", compressed.substr(5)) + pngChunk("IEND", "");
    test::TempFolder folder;
    const auto read = ReadPngImage(folder.write("split.png", file));
    ASSERT_TRUE(std::holds_alternative<PngImage>(read)) << std::get<FileError>(read).message();
    EXPECT_EQ(std::get<PngImage>(read).pixels, (std::vector<Colour>{Rgb(1, 2, 3), Rgb(4, 5, 6)}));
}

} // namespace
} // namespace wem
