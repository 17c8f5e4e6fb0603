// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BmpPixels.h"

#include <QFile>
#include <cstdint>
#include <cstring>

namespace wem::view {

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr std::uint32_t kWindows3HeaderBytes = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kUncompressed = 0;

template <class T> T field(const uchar* file, int at) {
    T value;
    std::memcpy(&value, file + at, sizeof value);
    return value;
}

// Rows are stored bottom-up unless the height is negative, each padded to whole 32-bit words.
void copyRows(const uchar* pixels, qint64 rowBytes, bool topDown, QImage& image) {
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const uchar* from = pixels + rowBytes * (topDown ? y : height - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
}

} // namespace

QImage Read24BitBmp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kFileHeaderBytes + kWindows3HeaderBytes) {
        return {};
    }
    const qint64 size = file.size();
    const uchar* bytes = file.map(0, size);
    if (bytes == nullptr || bytes[0] != 'B' || bytes[1] != 'M' ||
        field<std::uint32_t>(bytes, 14) != kWindows3HeaderBytes ||
        field<std::uint16_t>(bytes, 28) != kBitsPerPixel ||
        field<std::uint32_t>(bytes, 30) != kUncompressed) {
        return {};
    }
    const std::int32_t width = field<std::int32_t>(bytes, 18);
    const std::int32_t height = field<std::int32_t>(bytes, 22);
    const qint64 offset = field<std::uint32_t>(bytes, 10);
    const qint64 rows = height < 0 ? -qint64(height) : height;
    const qint64 rowBytes = (qint64(width) * kBitsPerPixel + 31) / 32 * 4;
    if (width <= 0 || rows == 0 || offset < kFileHeaderBytes + kWindows3HeaderBytes ||
        offset + rowBytes * rows > size) {
        return {};
    }
    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    copyRows(bytes + offset, rowBytes, height < 0, image);
    const std::int32_t dotsPerMeterX = field<std::int32_t>(bytes, 38);
    const std::int32_t dotsPerMeterY = field<std::int32_t>(bytes, 42);
    if (dotsPerMeterX > 0) {
        image.setDotsPerMeterX(dotsPerMeterX);
    }
    if (dotsPerMeterY > 0) {
        image.setDotsPerMeterY(dotsPerMeterY);
    }
    return image;
}

} // namespace wem::view
