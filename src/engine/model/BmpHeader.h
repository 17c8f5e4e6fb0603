// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"

#include <string>
#include <variant>

namespace wem {

// What the header of a BMP file tells about its picture.
struct BmpHeader {
    int width = 0;
    int height = 0; // rows, whether stored bottom-up or top-down
    int bitsPerPixel = 0;
};

// Reads only the file and picture headers (the pixels are not looked at); an error naming
// the file when it cannot be read or is no BMP file.
std::variant<BmpHeader, FileError> ReadBmpHeader(const std::string& path);

} // namespace wem
