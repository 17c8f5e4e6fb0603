// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace wem {

// What the header of a BMP file tells about its picture.
struct BmpHeader {
    int width = 0;
    int height = 0; // rows, whether stored bottom-up or top-down
    int bitsPerPixel = 0;
};

// Reads the file and picture headers and checks that the file holds the whole picture they
// describe, of a kind the program draws (uncompressed, 1 to 32 bits a pixel); the pixel
// values are not looked at. An error naming the file when it cannot be read, is no BMP file,
// or is damaged or cut short: such a file is never drawn, not even in part.
std::variant<BmpHeader, FileError> ReadBmpHeader(const std::string& path);

// The three renderings of the map in a data folder: colour, grey, black and white.
inline constexpr std::array<const char*, 3> kMapBitmapFiles = {"map.bmp", "mapgrey.bmp",
                                                               "mapbw.bmp"};

// The map bitmaps of a folder that are there, each checked as ReadBmpHeader does, and all of
// one size: the size most of them have (the colour bitmap's on a tie). The first fault,
// naming its file; nothing when all is well. A missing bitmap is told when its style is
// drawn.
std::optional<FileError> CheckMapBitmaps(const std::string& folder);

} // namespace wem
