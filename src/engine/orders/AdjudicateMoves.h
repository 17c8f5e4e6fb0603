// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

#include <array>

namespace wem {

class MovementRecorder;

// Strength of each unit's order in one adjudicator run, indexed by unit (slot 0 unused).
using ForceTable = std::array<int, kMaxUnits + 1>;

// One run of the movement adjudicator: decides every pending move of game.orders, marks
// the units it dislodges, and returns the forces as they stand at the end of the run.
// Every unit must have an order (MatchOrderUnits gives each one). A recorder, when given,
// is told every decision.
ForceTable AdjudicateMoves(Game& game, MovementRecorder* recorder = nullptr);

} // namespace wem
