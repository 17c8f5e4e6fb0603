// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks of the retreat and adjustment resolutions, run on a list of lines without
// asking anything and without changing the game, so that a panel can mark each line as it
// is entered.

#include "model/Game.h"
#include "model/SortedList.h"
#include "orders/LineCheck.h"
#include "orders/Rules.h"

namespace wem {

// Per line: "syntax error", "no such unit", "impossible move", "impossible (standoff)",
// "occupied", or "failed disband" for a retreat that loses (towards its attacker, into an
// occupied province, beside another retreat there); the dislodged units that would be
// disbanded as unordered.
LineCheck CheckRetreatLines(const Game& game, const SortedList& lines, Rules rules = Rules::Wem);

// Per line: "syntax error", "not a home centre", "centre not owned", "centre not empty1",
// "impossible unit", "no such unit", "clash", and for a country whose count is wrong
// "too many units" on its builds or "not enough units" on its disbands; each such country
// with the words of its count question.
LineCheck CheckAdjustmentLines(const Game& game, const SortedList& lines, Rules rules = Rules::Wem);

} // namespace wem
