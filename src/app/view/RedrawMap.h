// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws the whole game situation on a map surface: the bitmap of the chosen style, the
// labels and supply-centre dots, the captions, the retreat-phase markers, the units, the
// owner plates and the centre-count key. Nothing is drawn incrementally; every call starts
// from the freshly loaded bitmap. Fitting the window around the map is the window's part.

#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/MapSurface.h"

#include <QString>

namespace wem::view {

// The bitmap file of a style: map.bmp for the colour styles, mapgrey.bmp, mapbw.bmp.
QString MapBitmapName(MapStyle style);

// The map under the situation: the bitmap, the labels, supply-centre dots and owner
// borders, and the title and season captions (no stage line); with `part`, only the part
// of the map PartToDraw gives. Returns "" or the reason, as RedrawMap does.
QString DrawMapBackground(MapSurface& surface, const Game& game, const ViewOptions& options,
                          const QString& dataFolder, const QRect& part = {});

// Why the redraw stopped: the bitmap at path cannot be read.
QString MissingBitmapMessage(const QString& path);

// DrawMapBackground on a surface that holds the bitmap already.
void DrawLabelsAndCaptions(MapSurface& surface, const Game& game, const ViewOptions& options);

// The third caption line: "before moves", "before retreats", "before adjustments" or "end".
void DrawStageCaption(MapSurface& surface, const Game& game);

// What stands on the map: the retreat-phase markers, the units, the owner plates and the
// centre-count key, as the options ask.
void DrawSituation(MapSurface& surface, const Game& game, const ViewOptions& options);

// The centre-count key at the top right: coloured boxes in the colour styles, else one
// white box of seven lines.
void DrawCentreCounts(MapSurface& surface, const Game& game, const ViewOptions& options);

// Returns "" when the map was drawn, otherwise the reason (a bitmap that cannot be read);
// the surface is then left empty, so no stale situation stays on show.
QString RedrawMap(MapSurface& surface, const Game& game, const ViewOptions& options,
                  const QString& dataFolder, const QRect& part = {});

} // namespace wem::view
