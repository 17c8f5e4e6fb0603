// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapBitmaps.h"

#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QDir>

namespace wem::view {

QString MapBitmaps::path(MapStyle style) const {
    return QDir(m_dataFolder).filePath(MapBitmapName(style));
}

const QImage* MapBitmaps::bitmap(MapStyle style) {
    const QString file = MapBitmapName(style);
    auto read = m_read.find(file);
    if (read == m_read.end()) {
        QImage bitmap;
        if (!LoadMapBitmap(path(style), bitmap)) {
            return nullptr;
        }
        read = m_read.insert(file, PictureAtResolution(bitmap, 1.0));
    }
    return &*read;
}

} // namespace wem::view
