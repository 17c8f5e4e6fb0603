// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// Gives every supply centre on which a unit stands to that unit's country, units taken in
// table order. A unit on a coast counts for its province (the first three characters of
// its location); a unit whose location names no province changes nothing.
void UpdateCentreOwners(Game& game);

} // namespace wem
