#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wem::testing {

// An 8-bit RGB picture read from a PNG file (colour type 2, no interlace: the kind the map
// generator writes). Pixels are red, green, blue bytes, rows top to bottom.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // red + 256 * green + 65536 * blue of pixel (x, y).
    long colourAt(int x, int y) const;
};

// The picture, or an empty optional with error set when the file is missing, damaged or
// of another kind.
std::optional<PngImage> ReadPng(const std::string& path, std::string& error);

} // namespace wem::testing
