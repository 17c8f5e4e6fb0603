// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PngImage.h"

#include "model/TextFile.h"
#include "platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <zlib.h>

namespace wem {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kChunkFrame = 12; // length, type and checksum around the data
constexpr int kColourTypeRgb = 2;
constexpr int kColourTypeRgba = 6;

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0; // bytes per pixel
};

// The picture's header and its compressed data, gathered from the chunks.
struct Chunks {
    std::optional<Header> header;
    std::string compressed;
};

using Failure = std::string;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

std::variant<Header, Failure> readHeader(std::string_view data) {
    if (data.size() != 13) {
        return Failure("the picture header is damaged");
    }
    const std::uint32_t width = bigEndian(data, 0);
    const std::uint32_t height = bigEndian(data, 4);
    const int depth = static_cast<unsigned char>(data[8]);
    const int colourType = static_cast<unsigned char>(data[9]);
    if (width == 0 || height == 0) {
        return Failure("the picture has no pixels");
    }
    if (width > kMaxPngPixels || height > kMaxPngPixels ||
        static_cast<long>(width) * static_cast<long>(height) > kMaxPngPixels) {
        return Failure("the picture is larger than " + std::to_string(kMaxPngPixels) + " pixels");
    }
    if (depth != 8 || (colourType != kColourTypeRgb && colourType != kColourTypeRgba)) {
        return Failure("only 8-bit RGB and RGBA pictures are read; this one has colour type " +
                       std::to_string(colourType) + " with " + std::to_string(depth) +
                       "-bit samples");
    }
    if (data[10] != 0 || data[11] != 0) {
        return Failure("the picture uses an unknown compression or filter method");
    }
    if (data[12] != 0) {
        return Failure("interlaced pictures are not read");
    }
    return Header{static_cast<int>(width), static_cast<int>(height),
                  colourType == kColourTypeRgb ? 3 : 4};
}

bool isCritical(std::string_view type) {
    return type[0] >= 'A' && type[0] <= 'Z';
}

// Takes in one chunk; true once the end chunk is reached.
std::variant<bool, Failure> takeChunk(std::string_view type, std::string_view data,
                                      Chunks& chunks) {
    if (!chunks.header && type != "IHDR") {
        return Failure("the picture header is not the first chunk");
    }
    if (type == "IHDR") {
        if (chunks.header) {
            return Failure("the file has two picture headers");
        }
        auto header = readHeader(data);
        if (auto* failure = std::get_if<Failure>(&header)) {
            return *failure;
        }
        chunks.header = std::get<Header>(header);
    } else if (type == "IDAT") {
        chunks.compressed.append(data);
    } else if (type == "IEND") {
        return true;
    } else if (isCritical(type) && type != "PLTE") {
        return Failure("the file holds a chunk of an unknown kind (\"" + std::string(type) +
                       "\") that is needed to read it");
    }
    return false;
}

std::variant<Chunks, Failure> readChunks(std::string_view bytes,
                                         const platform::CompressionCalls& zlib) {
    Chunks chunks;
    std::size_t at = kSignature.size();
    while (true) {
        if (bytes.size() - at < kChunkFrame) {
            return Failure("the file ends before its last chunk");
        }
        const std::size_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) {
            return Failure("a chunk runs past the end of the file");
        }
        const std::string_view typed = bytes.substr(at + 4, 4 + length);
        const auto checksum = zlib.crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                                         static_cast<uInt>(typed.size()));
        if (checksum != bigEndian(bytes, at + 8 + length)) {
            return Failure("the " + std::string(typed.substr(0, 4)) +
                           " chunk is damaged (its checksum does not match)");
        }
        auto ended = takeChunk(typed.substr(0, 4), typed.substr(4), chunks);
        if (auto* failure = std::get_if<Failure>(&ended)) {
            return *failure;
        }
        if (std::get<bool>(ended)) {
            return chunks;
        }
        at += kChunkFrame + length;
    }
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// Undoes the filter of every row of the inflated data (each row is its filter type, then
// the row's bytes); false for an unknown filter type.
bool unfilter(const std::vector<unsigned char>& raw, const Header& header,
              std::vector<unsigned char>& out) {
    const auto bpp = static_cast<std::size_t>(header.channels);
    const std::size_t stride = static_cast<std::size_t>(header.width) * bpp;
    out.assign(stride * static_cast<std::size_t>(header.height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y) {
        const unsigned char filter = raw[y * (stride + 1)];
        const unsigned char* in = &raw[y * (stride + 1) + 1];
        unsigned char* row = &out[y * stride];
        const unsigned char* above = y > 0 ? &out[(y - 1) * stride] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = above != nullptr ? above[i] : 0;
            const int c = i >= bpp && above != nullptr ? above[i - bpp] : 0;
            int predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                predicted = (a + b) / 2;
                break;
            case 4:
                predicted = paeth(a, b, c);
                break;
            default:
                return false;
            }
            row[i] = static_cast<unsigned char>(in[i] + predicted);
        }
    }
    return true;
}

std::variant<PngImage, Failure> decode(const Chunks& chunks,
                                       const platform::CompressionCalls& zlib) {
    const Header& header = *chunks.header;
    const std::size_t stride =
        static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.channels);
    std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(header.height));
    uLongf rawSize = raw.size();
    const int inflated = zlib.uncompress(raw.data(), &rawSize,
                                         reinterpret_cast<const Bytef*>(chunks.compressed.data()),
                                         static_cast<uLong>(chunks.compressed.size()));
    if (inflated != Z_OK || rawSize != raw.size()) {
        return Failure("the picture data is damaged or does not fit the picture's size");
    }
    std::vector<unsigned char> samples;
    if (!unfilter(raw, header, samples)) {
        return Failure("a row of the picture has an unknown filter type");
    }
    PngImage image;
    image.width = header.width;
    image.height = header.height;
    image.pixels.resize(static_cast<std::size_t>(header.width) *
                        static_cast<std::size_t>(header.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* pixel = &samples[i * static_cast<std::size_t>(header.channels)];
        image.pixels[i] = Rgb(pixel[0], pixel[1], pixel[2]);
    }
    return image;
}

std::variant<PngImage, Failure> readPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return Failure("not a PNG file");
    }
    std::string reason;
    const platform::CompressionCalls* zlib = platform::CompressionLibrary(reason);
    if (zlib == nullptr) {
        return Failure(reason);
    }
    auto chunks = readChunks(bytes, *zlib);
    if (auto* failure = std::get_if<Failure>(&chunks)) {
        return *failure;
    }
    return decode(std::get<Chunks>(chunks), *zlib);
}

} // namespace

Colour PngImage::colourAt(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

std::variant<PngImage, FileError> ReadPngImage(const std::string& path) {
    auto bytes = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&bytes)) {
        return *error;
    }
    auto image = readPng(std::get<std::string>(bytes));
    if (auto* failure = std::get_if<Failure>(&image)) {
        return FileError{path, 0, *failure};
    }
    return std::get<PngImage>(std::move(image));
}

} // namespace wem
