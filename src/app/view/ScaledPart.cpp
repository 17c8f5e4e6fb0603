// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScaledPart.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace wem::view {

namespace {

constexpr std::int64_t kHalf = 1 << 15;
// Fewer pixels than this are scaled on the calling thread alone.
constexpr qint64 kPixelsPerBand = 1 << 18;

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

// Rows [from, to) of the part: the two source rows mixed once over the columns the part
// reads, then each output pixel mixed from two of those.
void enlargeRows(const QImage& picture, const std::vector<Tap>& columns,
                 const std::vector<Tap>& rows, int from, int to, uchar* into, qsizetype stride) {
    const int first = columns.front().index;
    const int last = std::min(picture.width() - 1, columns.back().index + 1);
    std::vector<QRgb> mixed(static_cast<std::size_t>(last - first + 1));
    for (int y = from; y < to; ++y) {
        const Tap row = rows[static_cast<std::size_t>(y)];
        const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(row.index));
        const QRgb* source = top;
        if (row.weight > 0) {
            const auto* bottom =
                reinterpret_cast<const QRgb*>(picture.constScanLine(row.index + 1));
            for (int x = first; x <= last; ++x) {
                mixed[static_cast<std::size_t>(x - first)] = mix(top[x], bottom[x], row.weight);
            }
            source = mixed.data() - first;
        }
        auto* out = reinterpret_cast<QRgb*>(into + y * stride);
        for (const Tap& column : columns) {
            const QRgb* pixel = source + column.index;
            *out++ = column.weight == 0 ? pixel[0] : mix(pixel[0], pixel[1], column.weight);
        }
    }
}

// A large part is scaled in bands of rows on the threads of Qt's pool, as Qt scales a
// whole picture. The rows are written through the bits taken once here: QImage::scanLine
// would detach the image on every band's thread.
void enlargePart(const QImage& picture, QSize size, const QRect& part, QImage& into) {
    uchar* const bits = into.bits();
    const qsizetype stride = into.bytesPerLine();
    const std::vector<Tap> columns = tapsOf(picture.width(), size.width(), part.x(), part.width());
    const std::vector<Tap> rows = tapsOf(picture.height(), size.height(), part.y(), part.height());
    QThreadPool* pool = QThreadPool::globalInstance();
    const auto pixels = static_cast<qint64>(part.width()) * part.height();
    const int bands = static_cast<int>(std::min<qint64>(
        {pixels / kPixelsPerBand, part.height(), std::max(1, pool->maxThreadCount())}));
    if (bands <= 1 || pool->contains(QThread::currentThread())) {
        enlargeRows(picture, columns, rows, 0, part.height(), bits, stride);
        return;
    }
    QSemaphore done;
    int from = 0;
    for (int band = 0; band < bands; ++band) {
        const int to = from + (part.height() - from) / (bands - band);
        pool->start([&, from, to] {
            enlargeRows(picture, columns, rows, from, to, bits, stride);
            done.release();
        });
        from = to;
    }
    done.acquire(bands);
}

} // namespace

void ScalePart(const QImage& picture, QSize size, const QRect& part, QImage& into) {
    if (size.width() < picture.width() || size.height() < picture.height()) {
        const QImage whole = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        into = part == whole.rect() ? whole : whole.copy(part);
        return;
    }
    if (into.size() != part.size() || into.format() != QImage::Format_RGB32 || !into.isDetached()) {
        // The old buffer goes first, so that the two are never held at once.
        into = QImage();
        into = QImage(part.size(), QImage::Format_RGB32);
    }
    enlargePart(picture, size, part, into);
}

} // namespace wem::view
