// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// RedrawMap with what does not change between redraws kept: the bitmaps, and the
// background layer (bitmap, labels, supply-centre dots, owner borders and captions) of the
// last two situations at the bitmap's size and of the last one at the view's scale, each kept under
// the key of everything it is drawn from. The situation's markers, units, plates and counts are
// drawn on a copy of the background, and each of their drawing operations met before on the same
// pixels is copied from a memo. The result is the one RedrawMap draws from scratch, pixel for
// pixel.

#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/BackgroundKey.h"
#include "view/DrawingMemo.h"
#include "view/MapBitmaps.h"
#include "view/MapSurface.h"

#include <QString>
#include <optional>
#include <vector>

namespace wem::view {

class MapLayers {
public:
    explicit MapLayers(const QString& dataFolder) : m_bitmaps(dataFolder) {}

    // RedrawMap on the surface, at its resolution and in its font.
    QString redraw(MapSurface& surface, const Game& game, const ViewOptions& options);
    // The size of the style's bitmap, read once for this and every drawing; nothing when
    // it cannot be read.
    std::optional<QSize> bitmapSize(MapStyle style);

private:
    struct Background {
        BackgroundKey key;
        MapSurface surface;
    };

    // The background for the key, drawn when it is not kept; nullptr when the bitmap
    // cannot be read.
    const MapSurface* background(const BackgroundKey& key, const MapSurface& target,
                                 const Game& game, const ViewOptions& options);
    bool takePicture(MapSurface& surface, MapStyle style);
    void makeRoomFor(double resolution);

    MapBitmaps m_bitmaps;
    // The most recently used first.
    std::vector<Background> m_backgrounds;
    DrawingMemo m_memo;
};

} // namespace wem::view
