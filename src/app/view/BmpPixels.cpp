// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BmpPixels.h"

#include <QFile>
#include <QtEndian>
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

// Four pixels (12 bytes, blue green red each) at a time as three little-endian words.
void copyRow(const uchar* from, QRgb* to, int width) {
    constexpr QRgb opaque = 0xFF000000;
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12) {
        const quint32 first = qFromLittleEndian<quint32>(from);
        const quint32 second = qFromLittleEndian<quint32>(from + 4);
        const quint32 third = qFromLittleEndian<quint32>(from + 8);
        to[x] = opaque | (first & 0xFFFFFF);
        to[x + 1] = opaque | (first >> 24) | ((second & 0xFFFF) << 8);
        to[x + 2] = opaque | (second >> 16) | ((third & 0xFF) << 16);
        to[x + 3] = opaque | (third >> 8);
    }
    for (; x < width; ++x, from += 3) {
        to[x] = qRgb(from[2], from[1], from[0]);
    }
}

// Rows are stored bottom-up unless the height is negative, each padded to whole 32-bit words.
void copyRows(const uchar* pixels, qint64 rowBytes, bool topDown, QImage& image) {
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        copyRow(pixels + rowBytes * (topDown ? y : height - 1 - y),
                reinterpret_cast<QRgb*>(image.scanLine(y)), image.width());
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
