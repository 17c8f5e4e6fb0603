// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BmpHeader.h"

#include "model/DataFolder.h"
#include "model/TextFile.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace wem {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12; // the oldest picture header, 16-bit sizes
constexpr std::uint32_t kInfoHeaderSize = 40; // the picture header of every later version
constexpr std::uint32_t kUncompressed = 0;    // BI_RGB
constexpr std::uint32_t kBitFields = 3;       // BI_BITFIELDS: uncompressed, masks for colours

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Layout {
    BmpHeader header;
    std::uint32_t compression = kUncompressed;
};

std::variant<Layout, std::string> readLayout(std::string_view bytes, std::uint32_t headerSize) {
    Layout layout;
    BmpHeader& header = layout.header;
    if (headerSize == kCoreHeaderSize) {
        header.width = static_cast<int>(littleEndian(bytes, 18, 2));
        header.height = static_cast<int>(littleEndian(bytes, 20, 2));
        header.bitsPerPixel = static_cast<int>(littleEndian(bytes, 24, 2));
        return layout;
    }
    header.width = static_cast<int>(static_cast<std::int32_t>(littleEndian(bytes, 18, 4)));
    // A negative height marks rows stored top-down.
    const auto rows =
        static_cast<std::int64_t>(static_cast<std::int32_t>(littleEndian(bytes, 22, 4)));
    if (rows < -1'000'000 || rows > 1'000'000) {
        return std::string("the BMP file's picture header gives an impossible size");
    }
    header.height = static_cast<int>(rows < 0 ? -rows : rows);
    header.bitsPerPixel = static_cast<int>(littleEndian(bytes, 28, 2));
    layout.compression = littleEndian(bytes, 30, 4);
    return layout;
}

// Everything but the pixel values: the kind of picture, and that the file holds all of it.
std::string layoutFault(const Layout& layout, std::uint32_t pixelsAt, std::uint32_t headerEnd,
                        std::size_t fileSize) {
    const BmpHeader& header = layout.header;
    if (header.width <= 0 || header.height <= 0 || header.width > 1'000'000) {
        return "the BMP file's picture has no pixels";
    }
    constexpr std::array kDepths = {1, 4, 8, 16, 24, 32};
    const bool knownDepth =
        std::find(kDepths.begin(), kDepths.end(), header.bitsPerPixel) != kDepths.end();
    const bool bitFields = layout.compression == kBitFields &&
                           (header.bitsPerPixel == 16 || header.bitsPerPixel == 32);
    if (!knownDepth || (layout.compression != kUncompressed && !bitFields)) {
        return "the BMP file holds a kind of picture the program does not read (" +
               std::to_string(header.bitsPerPixel) + " bits a pixel, compression " +
               std::to_string(layout.compression) + ")";
    }
    if (pixelsAt < headerEnd || pixelsAt > fileSize) {
        return "the BMP file is damaged: its pixels would begin at byte " +
               std::to_string(pixelsAt) + " of " + std::to_string(fileSize);
    }
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(header.width) *
                                        static_cast<std::uint64_t>(header.bitsPerPixel) +
                                    31) /
                                   32 * 4;
    const std::uint64_t needed = pixelsAt + rowBytes * static_cast<std::uint64_t>(header.height);
    if (needed > fileSize) {
        return "the BMP file is cut short: it holds " + std::to_string(fileSize) +
               " bytes, its picture needs " + std::to_string(needed);
    }
    return {};
}

} // namespace

std::variant<BmpHeader, FileError> ReadBmpHeader(const std::string& path) {
    auto start = ReadFileStart(path, kFileHeaderSize + kInfoHeaderSize);
    if (auto* error = std::get_if<FileError>(&start)) {
        return *error;
    }
    const std::string bytes = std::get<std::string>(std::move(start));
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(platform::PathFromUtf8(path), error);
    if (error) {
        return FileError{path, 0, "the file cannot be read"};
    }
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || !bytes.starts_with("BM")) {
        return FileError{path, 0, "not a BMP file"};
    }
    const std::uint32_t headerSize = littleEndian(bytes, kFileHeaderSize, 4);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core &&
        (headerSize < kInfoHeaderSize || bytes.size() < kFileHeaderSize + kInfoHeaderSize ||
         kFileHeaderSize + headerSize > fileSize)) {
        return FileError{path, 0, "the picture header of the BMP file is damaged or unknown"};
    }
    auto layout = readLayout(bytes, headerSize);
    if (auto* fault = std::get_if<std::string>(&layout)) {
        return FileError{path, 0, *fault};
    }
    const std::string fault = layoutFault(std::get<Layout>(layout), littleEndian(bytes, 10, 4),
                                          static_cast<std::uint32_t>(kFileHeaderSize + headerSize),
                                          static_cast<std::size_t>(fileSize));
    if (!fault.empty()) {
        return FileError{path, 0, fault};
    }
    return std::get<Layout>(layout).header;
}

std::optional<FileError> CheckMapBitmaps(const std::string& folder) {
    struct Read {
        std::string path;
        BmpHeader header;
    };
    std::vector<Read> read;
    for (const char* name : kMapBitmapFiles) {
        const std::string path = DataFilePath(folder, name);
        std::error_code ignored;
        if (!std::filesystem::exists(platform::PathFromUtf8(path), ignored)) {
            continue;
        }
        auto header = ReadBmpHeader(path);
        if (auto* fault = std::get_if<FileError>(&header)) {
            return *fault;
        }
        read.push_back({path, std::get<BmpHeader>(header)});
    }
    // The map's size is the one most of the bitmaps have; on a tie, the colour bitmap's.
    const auto sameSize = [](const BmpHeader& a, const BmpHeader& b) {
        return a.width == b.width && a.height == b.height;
    };
    const Read* map = nullptr;
    long most = 0;
    for (const Read& candidate : read) {
        const long count = std::count_if(read.begin(), read.end(), [&](const Read& other) {
            return sameSize(other.header, candidate.header);
        });
        if (count > most) {
            most = count;
            map = &candidate;
        }
    }
    for (const Read& bitmap : read) {
        if (!sameSize(bitmap.header, map->header)) {
            return FileError{bitmap.path, 0,
                             "the picture is " + std::to_string(bitmap.header.width) + " x " +
                                 std::to_string(bitmap.header.height) + " pixels, the map (" +
                                 platform::Utf8Name(platform::PathFromUtf8(map->path).filename()) +
                                 ") " + std::to_string(map->header.width) + " x " +
                                 std::to_string(map->header.height)};
        }
    }
    return std::nullopt;
}

} // namespace wem
