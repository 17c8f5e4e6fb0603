// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map bitmaps of a program folder, each file read once, and the smoothly scaled copy
// at the resolution the map was last shown at.

#include "game/ViewOptions.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

namespace wem::view {

class MapBitmaps {
public:
    explicit MapBitmaps(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

    struct Picture {
        QImage image;  // at the resolution, as PictureAtResolution makes it
        QSize mapSize; // the bitmap's own size
    };

    // The style's bitmap at the resolution; nothing when its file cannot be read (it is
    // tried again next time).
    std::optional<Picture> picture(MapStyle style, double resolution);
    QString path(MapStyle style) const;

private:
    struct Scaled {
        QString file;
        double resolution;
        QImage image;
    };

    QString m_dataFolder;
    QHash<QString, QImage> m_read;
    // A scaled bitmap is only wanted again for a background at the view's scale, and at
    // the largest zoom it takes 60 MB: only the last is kept.
    std::optional<Scaled> m_scaled;
};

} // namespace wem::view
