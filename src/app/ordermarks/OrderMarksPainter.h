// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paints the marks of the entered lines on a transparent picture of the map's size, to lie
// over the drawn map: first what an animation frame draws (support marks, convoy lines, the
// units over them), then the arrows, rings, crosses and builds.

#include "animation/OrderMarks.h"
#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QRect>
#include <QSize>

namespace wem::view {
class MapSurface;
}

namespace wem::app {

// The surface is cleared to a transparent picture of `mapSize` map pixels at its resolution
// (or only `part` of it, in device pixels) and the marks are painted on it with its font
// (kept by the caller, so that the font's measures are made once).
void PaintOrderMarks(view::MapSurface& surface, const OrderMarks& marks, const Game& game,
                     MapStyle style, QSize mapSize, const QRect& part = {});

} // namespace wem::app
