// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

class MovementRecorder;

// The move orders[i] cuts the support given by the unit in its destination's province,
// unless that support is given into the province the move comes from. The mover's
// country plays no part. A recorder, when given, notes the cut.
void CutSupport(Game& game, int i, MovementRecorder* recorder = nullptr);

} // namespace wem
