// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimatedUnit.h"
#include "model/Game.h"
#include "model/Table.h"

#include <string>

namespace wem {

inline constexpr int kMaxAnimatedUnits = 50;
using AnimatedUnits = Table<AnimatedUnit, kMaxAnimatedUnits>;

struct AnimatedUnitsRead {
    AnimatedUnits units;
    std::string error; // why the season cannot be animated; empty when it can
};

// Reads the units of a finished season back from the result lines its resolutions wrote
// into the game text: each unit's move, bounce, retreat or disband, the builds and removals
// after "ADJUSTMENTS", and whom each unit supported or convoyed. The tracks are left
// empty. Lines naming no location or country that can be drawn are skipped, and so are
// the rejected adjustment lines (starting with "["), which changed nothing. More than
// kMaxAnimatedUnits units are refused.
AnimatedUnitsRead readAnimatedUnits(const Game& game);

} // namespace wem
