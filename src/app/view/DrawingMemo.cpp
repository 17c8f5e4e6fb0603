// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DrawingMemo.h"

#include <cstring>

namespace wem::view {

namespace {

// Enough for every symbol of a few situations at a high resolution; beyond it the memo
// starts again rather than grow without end.
constexpr qsizetype kMostBytes = 48 * 1024 * 1024;

qsizetype rowBytes(const QRect& area) {
    return area.width() * static_cast<qsizetype>(sizeof(QRgb));
}

bool holds(const QImage& image, const QRect& area, const QImage& pixels) {
    for (int y = 0; y < area.height(); ++y) {
        const uchar* row = image.constScanLine(area.y() + y) + area.x() * sizeof(QRgb);
        if (std::memcmp(row, pixels.constScanLine(y), rowBytes(area)) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool DrawingMemo::replay(const QByteArray& key, const QRect& area, QImage& image,
                         QPoint origin) const {
    const auto found = m_entries.constFind(key);
    const QRect place = area.translated(-origin);
    if (found == m_entries.cend() || found->area != area || !holds(image, place, found->before)) {
        return false;
    }
    for (int y = 0; y < place.height(); ++y) {
        std::memcpy(image.scanLine(place.y() + y) + place.x() * sizeof(QRgb),
                    found->after.constScanLine(y), rowBytes(place));
    }
    return true;
}

void DrawingMemo::remember(const QByteArray& key, const QRect& area, const QImage& before,
                           const QImage& after) {
    const qsizetype bytes = before.sizeInBytes() + after.sizeInBytes() + key.size();
    if (m_bytes + bytes > kMostBytes) {
        m_entries.clear();
        m_bytes = 0;
    }
    const auto old = m_entries.constFind(key);
    if (old != m_entries.cend()) {
        m_bytes -= old->before.sizeInBytes() + old->after.sizeInBytes() + key.size();
    }
    m_entries.insert(key, Entry{area, before, after});
    m_bytes += bytes;
}

} // namespace wem::view
