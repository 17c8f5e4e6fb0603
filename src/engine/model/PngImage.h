// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"
#include "model/Game.h"

#include <string>
#include <variant>
#include <vector>

namespace wem {

// A picture read from a PNG file: the colour of every pixel, rows top to bottom.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels; // width * height colours

    // red + 256 * green + 65536 * blue of pixel (x, y), which must lie on the picture.
    Colour colourAt(int x, int y) const;
};

// The largest picture read, in pixels: a map picture is far smaller, and the limit keeps a
// damaged header from asking for gigabytes.
inline constexpr long kMaxPngPixels = 1L << 24;

// Reads 8-bit RGB and RGBA pictures without interlace (the alpha channel is not kept).
// Any other kind of picture, and a file whose checksums or picture data do not hold, is
// refused with an error naming the file, never read as something else.
std::variant<PngImage, FileError> ReadPngImage(const std::string& path);

} // namespace wem
