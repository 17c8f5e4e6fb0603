// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScaledPart.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wem::view {

namespace {

constexpr std::int64_t kOne = 1 << 16;
constexpr std::int64_t kHalf = 1 << 15;

// Where one output pixel of an enlarged axis takes its colour: the first source pixel and
// the weight of the next one, in 1/256 (0: the next one is not read).
struct Tap {
    int index;
    int weight;
};

// The taps of the output pixels [from, from + count) of an axis enlarged from `source` to
// `target` pixels (target >= source).
std::vector<Tap> tapsOf(int source, int target, int from, int count) {
    const std::int64_t step = (static_cast<std::int64_t>(source) << 16) / target;
    const std::int64_t first = kHalf * source / target - kHalf;
    std::vector<Tap> taps(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t position = first + (from + i) * step;
        const std::int64_t pixel = position >> 16;
        const bool between = pixel >= 0 && pixel < source - 1;
        taps[static_cast<std::size_t>(i)] = {static_cast<int>(std::max<std::int64_t>(0, pixel)),
                                             between ? static_cast<int>((position >> 8) & 0xff)
                                                     : 0};
    }
    return taps;
}

// Each of the four 8-bit channels of a and b mixed as (a * (256 - w) + b * w) / 256,
// rounded down; two channels at a time, 16 bits apart, which cannot overflow into each
// other.
QRgb mix(QRgb a, QRgb b, int w) {
    const auto weight = static_cast<QRgb>(w);
    const QRgb rest = 256 - weight;
    const QRgb redBlue = (((a & 0xff00ffU) * rest + (b & 0xff00ffU) * weight) >> 8) & 0xff00ffU;
    const QRgb alphaGreen =
        (((a >> 8) & 0xff00ffU) * rest + ((b >> 8) & 0xff00ffU) * weight) & 0xff00ff00U;
    return redBlue | alphaGreen;
}

void enlargePart(const QImage& picture, QSize size, const QRect& part, QImage& into) {
    const std::vector<Tap> columns = tapsOf(picture.width(), size.width(), part.x(), part.width());
    const std::vector<Tap> rows = tapsOf(picture.height(), size.height(), part.y(), part.height());
    for (int y = 0; y < part.height(); ++y) {
        const Tap row = rows[static_cast<std::size_t>(y)];
        const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(row.index));
        const auto* bottom =
            row.weight > 0 ? reinterpret_cast<const QRgb*>(picture.constScanLine(row.index + 1))
                           : top;
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(y));
        for (const Tap& column : columns) {
            const int x = column.index;
            const QRgb left = row.weight > 0 ? mix(top[x], bottom[x], row.weight) : top[x];
            if (column.weight == 0) {
                *out++ = left;
                continue;
            }
            const QRgb right =
                row.weight > 0 ? mix(top[x + 1], bottom[x + 1], row.weight) : top[x + 1];
            *out++ = mix(left, right, column.weight);
        }
    }
}

} // namespace

void ScalePart(const QImage& picture, QSize size, const QRect& part, QImage& into) {
    if (size.width() < picture.width() || size.height() < picture.height()) {
        into = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .copy(part)
                   .convertToFormat(QImage::Format_RGB32);
        return;
    }
    if (into.size() != part.size() || into.format() != QImage::Format_RGB32 || !into.isDetached()) {
        into = QImage(part.size(), QImage::Format_RGB32);
    }
    enlargePart(picture, size, part, into);
}

} // namespace wem::view
