// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

#include <vector>

namespace wem {

// The disbands the standard rules make for every country that ordered too few: its units
// farthest from a supply centre it owns go first, counting steps through any neighbouring
// province as army or fleet; at equal distance fleets before armies, then by the name of
// the province. Units a valid disband already removes are not chosen again. Each removal
// is a valid DISBAND order with Result "unordered", in the order the countries are listed.
std::vector<Order> CivilDisorderRemovals(const Game& game);

} // namespace wem
