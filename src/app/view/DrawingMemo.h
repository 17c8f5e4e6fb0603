// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What single drawing operations did to the few device pixels around them. Drawing the
// same operation again on the same pixels then copies the remembered result instead of
// rasterising it again. An operation is replayed only when the pixels of its area are
// exactly those it was first drawn on, so a replay always gives what drawing would give.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>

namespace wem::view {

class DrawingMemo {
public:
    // Writes the remembered result of the operation `key` into the image when the image
    // holds in `area` exactly the pixels the operation was drawn on; false otherwise. The
    // areas are places on the whole map; the image lies at `origin` on it.
    bool replay(const QByteArray& key, const QRect& area, QImage& image, QPoint origin) const;
    // Keeps the pixels of `area` before and after the operation `key` was drawn there.
    void remember(const QByteArray& key, const QRect& area, const QImage& before,
                  const QImage& after);

private:
    struct Entry {
        QRect area;
        QImage before;
        QImage after;
    };

    QHash<QByteArray, Entry> m_entries;
    qsizetype m_bytes = 0;
};

} // namespace wem::view
