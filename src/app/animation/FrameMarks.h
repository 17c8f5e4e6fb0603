// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a frame of the season animation draws over its map: the support marks, the convoy
// lines, and the units over them. The entered orders on the map draw the same.

#include "animation/Frame.h"
#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/MapSurface.h"

namespace wem::app {

// The line to the supported unit, then a thick ring of the same colour around it that the
// unit itself covers when it is drawn.
void DrawSupportMark(view::MapSurface& surface, const SupportMark& mark);

// Supports, convoys and units of the frame, in that order; `game` gives the units' colours.
void DrawFrameMarks(view::MapSurface& surface, const Frame& frame, const Game& game,
                    MapStyle style);

} // namespace wem::app
