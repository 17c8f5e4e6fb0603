// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map's symbols: armies, fleets, the filled triangle behind a fleet, the standoff
// marker, the dislodgement line and the supply-centre owner plate. Points given as x, y
// are fractions of the surface's width and height; cx, cy, r are twips. Each routine sets
// every drawing attribute it relies on.

#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/MapSurface.h"

namespace wem::view {

// A disc of radius 115 x scale twips; country is an index 1..7 into the countries.
void DrawArmy(MapSurface& surface, const Game& game, MapStyle style, float x, float y, int country,
              float scale);

// An upright triangle whose corners lie 160 x scale twips from (x, y).
void DrawFleet(MapSurface& surface, const Game& game, MapStyle style, float x, float y, int country,
               float scale);

// The triangle with centre (cx, cy) and corner distance r: filled in the fill colour when
// the fill style is solid, outlined in the fore colour at the draw width.
void FillTriangle(MapSurface& surface, double cx, double cy, double r);

// Two crossed diagonals with a hook at each lower end.
void DrawStandoffMarker(MapSurface& surface, float x, float y);

// A 5-pixel line between two map points.
void DrawDislodgeLine(MapSurface& surface, float x1, float y1, float x2, float y2, Colour colour);

// The plate at a supply centre's label point: the province's and its owner's abbreviations
// in white on the owner's colour.
void DrawCentrePlate(MapSurface& surface, const Game& game, MapStyle style, int province);

} // namespace wem::view
