// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes of small picture files for tests: PNG files built chunk by chunk (so a test
// can damage any part of them) and 24-bit BMP files.

#include "model/Game.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace wem::test {

inline std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

inline std::string littleEndian32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// One chunk: its length, type, data and checksum.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    const auto checksum =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian32(static_cast<std::uint32_t>(checksum));
}

inline std::string pngHeader(int width, int height, int depth = 8, int colourType = 2,
                             int interlace = 0) {
    return bigEndian32(static_cast<std::uint32_t>(width)) +
           bigEndian32(static_cast<std::uint32_t>(height)) +
           std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0,
                       static_cast<char>(interlace)};
}

inline std::string deflated(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

inline const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A whole file from its header data and the picture's rows (each its filter type, then
// its bytes), compressed into one data chunk.
inline std::string pngFile(const std::string& header, std::string_view rows) {
    return kPngSignature + pngChunk("IHDR", header) + pngChunk("IDAT", deflated(rows)) +
           pngChunk("IEND", "");
}

// An 8-bit RGB file of the colours (red + 256 * green + 65536 * blue), rows unfiltered.
inline std::string rgbPng(int width, int height, const std::vector<Colour>& pixels) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) {
            const Colour colour = pixels[static_cast<std::size_t>(y * width + x)];
            rows += {static_cast<char>(colour & 0xff), static_cast<char>((colour >> 8) & 0xff),
                     static_cast<char>((colour >> 16) & 0xff)};
        }
    }
    return pngFile(pngHeader(width, height), rows);
}

// A 24-bit BMP file of the size, every pixel black.
inline std::string blackBmp(int width, int height) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
    std::string file =
        "BM" + littleEndian32(54 + pixelBytes) + littleEndian32(0) + littleEndian32(54) +
        littleEndian32(40) + littleEndian32(static_cast<std::uint32_t>(width)) +
        littleEndian32(static_cast<std::uint32_t>(height)) + std::string{1, 0, 24, 0} +
        littleEndian32(0) + littleEndian32(pixelBytes) + std::string(16, '\0');
    return file + std::string(pixelBytes, '\0');
}

} // namespace wem::test
