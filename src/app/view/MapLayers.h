// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// RedrawMap with what does not change between redraws kept: the bitmaps, and the
// background layer (bitmap, labels, supply-centre dots, owner borders and captions) of the
// last two situations at the bitmap's size, each kept under the key of everything it is
// drawn from. The situation's markers, units, plates and counts are drawn on a copy of the
// background, and each of their drawing operations met before on the same pixels is copied
// from a memo. At a larger resolution only a part of the map is drawn (the part the view
// shows), and at any other resolution no background is kept beside it: the pixels under
// the situation's pieces are, and the next situation on the same background takes the
// pieces away before it is drawn. The result is the one RedrawMap draws from scratch, pixel for
// pixel.

#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/BackgroundKey.h"
#include "view/DrawingMemo.h"
#include "view/MapBitmaps.h"
#include "view/MapSurface.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace wem::view {

class MapLayers {
public:
    explicit MapLayers(const QString& dataFolder) : m_bitmaps(dataFolder) {}

    // RedrawMap on the surface, at its resolution and in its font. At a resolution above 1
    // the surface holds only the part PartToDraw gives for `part`.
    QString redraw(MapSurface& surface, const Game& game, const ViewOptions& options,
                   const QRect& part = {});
    // The size of the style's bitmap, read once for this and every drawing; nothing when
    // it cannot be read.
    std::optional<QSize> bitmapSize(MapStyle style);

private:
    struct Background {
        BackgroundKey key;
        MapSurface surface;
    };
    // What lies under the situation on a part drawn at another resolution, and the name
    // the surface keeps it under.
    struct PartBackground {
        BackgroundKey key;
        QRect part;
        qint64 name = 0;
    };

    QString redrawAtBitmapSize(MapSurface& surface, const Game& game, const ViewOptions& options);
    QString redrawPart(MapSurface& surface, const Game& game, const ViewOptions& options,
                       const QRect& wanted);
    QString missingBitmap(MapSurface& surface, MapStyle style);
    // The background for the key, drawn when it is not kept; nullptr when the bitmap
    // cannot be read.
    const MapSurface* background(const BackgroundKey& key, const MapSurface& target,
                                 const Game& game, const ViewOptions& options);
    void drawSituation(MapSurface& surface, const Game& game, const ViewOptions& options);

    MapBitmaps m_bitmaps;
    // At the bitmap's size, the most recently used first.
    std::vector<Background> m_backgrounds;
    std::optional<PartBackground> m_partBackground;
    DrawingMemo m_memo;
};

} // namespace wem::view
