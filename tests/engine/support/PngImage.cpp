#include "PngImage.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace wem::testing {

namespace {

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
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

// Undoes the per-row filters of the inflated data into image.rgb.
bool unfilter(const std::vector<std::uint8_t>& raw, PngImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    image.rgb.assign(stride * static_cast<std::size_t>(image.height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* out = &image.rgb[y * stride];
        const std::uint8_t* above = y > 0 ? &image.rgb[(y - 1) * stride] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= 3 ? out[i - 3] : 0;
            const int b = above != nullptr ? above[i] : 0;
            const int c = i >= 3 && above != nullptr ? above[i - 3] : 0;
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
            out[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}

} // namespace

long PngImage::colourAt(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    return rgb[at] + 256L * rgb[at + 1] + 65536L * rgb[at + 2];
}

std::optional<PngImage> ReadPng(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P',  'N',  'G',
                                                            0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        error = path + ": not a PNG file";
        return std::nullopt;
    }
    PngImage image;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (at + 12 + length > bytes.size()) {
            error = path + ": a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::string type(bytes.begin() + static_cast<long>(at) + 4,
                               bytes.begin() + static_cast<long>(at) + 8);
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            image.width = static_cast<int>(bigEndian(bytes, data));
            image.height = static_cast<int>(bigEndian(bytes, data + 4));
            if (bytes[data + 8] != 8 || bytes[data + 9] != 2 || bytes[data + 12] != 0) {
                error = path + ": not an 8-bit RGB picture without interlace";
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), bytes.begin() + static_cast<long>(data),
                              bytes.begin() + static_cast<long>(data + length));
        }
        at = data + length + 4;
    }
    if (image.width <= 0 || image.height <= 0) {
        error = path + ": no picture header";
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw((static_cast<std::size_t>(image.width) * 3 + 1) *
                                  static_cast<std::size_t>(image.height));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()) != Z_OK ||
        rawSize != raw.size() || !unfilter(raw, image)) {
        error = path + ": the picture data is damaged";
        return std::nullopt;
    }
    return image;
}

} // namespace wem::testing
