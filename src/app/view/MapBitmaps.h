// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map bitmaps of a program folder, each file read once. A copy at another resolution
// is scaled when asked for and not kept: it is only wanted for a new background at the
// view's scale, which holds it then, and at the largest zoom it takes 60 MB.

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
    QString m_dataFolder;
    QHash<QString, QImage> m_read;
};

} // namespace wem::view
