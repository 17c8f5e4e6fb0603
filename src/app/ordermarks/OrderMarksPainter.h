// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paints the marks of the entered lines on a transparent picture of the map's size, to lie
// over the drawn map: first what an animation frame draws (support marks, convoy lines, the
// units over them), then the arrows, rings, crosses and builds.

#include "animation/OrderMarks.h"
#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QImage>
#include <QSize>

namespace wem::app {

// `mapSize` in map pixels; the picture has `resolution` device pixels per map pixel.
QImage PaintOrderMarks(const OrderMarks& marks, const Game& game, MapStyle style, QSize mapSize,
                       double resolution);

} // namespace wem::app
