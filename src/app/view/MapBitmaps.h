// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map bitmaps of a program folder, each file read once, at their own size: the view
// scales the parts it shows when it needs them at another resolution.

#include "game/ViewOptions.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace wem::view {

class MapBitmaps {
public:
    explicit MapBitmaps(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

    // The style's bitmap (RGB32, as PictureAtResolution makes it at 1); nullptr when its
    // file cannot be read (it is tried again next time).
    const QImage* bitmap(MapStyle style);
    QString path(MapStyle style) const;

private:
    QString m_dataFolder;
    QHash<QString, QImage> m_read;
};

} // namespace wem::view
