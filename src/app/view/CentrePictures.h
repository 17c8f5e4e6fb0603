// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two small text pictures of the panels: the supply-centre ownership list of the
// province-editing panel and the centre-count table of the adjustment panel.

#include "model/Game.h"
#include "view/MapSurface.h"

namespace wem::view {

// Clears the surface to the given size and prints the ownership list on it.
void ShowCentreOwnership(MapSurface& picOwners, const Game& game, QSize size);

// Clears the surface to the given size and prints one count row per country.
void ShowCentreCounts(MapSurface& picAdjustments, const Game& game, QSize size);

} // namespace wem::view
