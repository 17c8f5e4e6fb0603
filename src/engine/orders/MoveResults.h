// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// Marks the orders of dislodged units "dislodged" and moves every unit whose move
// succeeded to the exact location it was ordered to.
void ApplyMoves(Game& game);

// Replaces the game text with one line per order: "[ text ]" for a failed order, two
// blanks and the text otherwise, then two blanks and the result word.
void WriteMoveResults(Game& game);

} // namespace wem
