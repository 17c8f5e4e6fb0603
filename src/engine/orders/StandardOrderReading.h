// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// How the standard rules read the places an order line names, before its unit is matched:
// the coast written for a unit that stands on another coast of the province is ignored, as
// is a coast written for an army; a fleet ordered to a province of two coasts without a
// coast goes to the only one it can reach. The order's text stays as written.
void ReadOrdersByStandardRules(Game& game);

} // namespace wem
