// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// The move orders[i] cuts the support given by the unit in its destination's province,
// unless that support is given into the province the move comes from. The mover's
// country plays no part.
void CutSupport(Game& game, int i);

} // namespace wem
