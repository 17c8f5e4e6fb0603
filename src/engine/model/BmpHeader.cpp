// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BmpHeader.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace wem {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12; // the oldest picture header, 16-bit sizes
constexpr std::uint32_t kInfoHeaderSize = 40; // the picture header of every later version

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

std::variant<BmpHeader, FileError> ReadBmpHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileError{path, 0, "the file cannot be opened"};
    }
    std::string bytes(kFileHeaderSize + kInfoHeaderSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || !bytes.starts_with("BM")) {
        return FileError{path, 0, "not a BMP file"};
    }
    const std::uint32_t headerSize = littleEndian(bytes, kFileHeaderSize, 4);
    BmpHeader header;
    if (headerSize == kCoreHeaderSize) {
        header.width = static_cast<int>(littleEndian(bytes, 18, 2));
        header.height = static_cast<int>(littleEndian(bytes, 20, 2));
        header.bitsPerPixel = static_cast<int>(littleEndian(bytes, 24, 2));
    } else if (headerSize >= kInfoHeaderSize && bytes.size() == kFileHeaderSize + kInfoHeaderSize) {
        header.width = static_cast<int>(littleEndian(bytes, 18, 4));
        // A negative height marks rows stored top-down.
        const auto rows =
            static_cast<std::int64_t>(static_cast<std::int32_t>(littleEndian(bytes, 22, 4)));
        header.height = static_cast<int>(rows < 0 ? -rows : rows);
        header.bitsPerPixel = static_cast<int>(littleEndian(bytes, 28, 2));
    } else {
        return FileError{path, 0, "the picture header of the BMP file is damaged or unknown"};
    }
    if (header.width <= 0 || header.height <= 0) {
        return FileError{path, 0, "the BMP file's picture has no pixels"};
    }
    return header;
}

} // namespace wem
