// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/MapPoint.h"

#include <string_view>

namespace wem {

// The position of a unit at step istep of nstep (nstep > 0) on its path from start to
// target. unitact is "move" (glides to the target), "half bounce" (40 % of the way and back,
// for two units that tried to swap places), "full bounce" (65 % of the way and back);
// any other text keeps the unit at its start.
MapPoint AnimateStep(int istep, int nstep, MapPoint start, MapPoint target,
                     std::string_view unitact);

} // namespace wem
