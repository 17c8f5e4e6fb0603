// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks Resolve makes before it adjudicates, run on a list of movement lines without
// asking anything and without changing the game, so that a panel can mark each line as it
// is entered.

#include "model/Game.h"
#include "model/SortedList.h"
#include "orders/LineCheck.h"
#include "orders/Rules.h"

#include <vector>

namespace wem {

// Per line the result word Resolve would give it: "syntax error", "no such unit", "not
// used", "impossible move", "impossible support" (under the standard rules also "not
// used" for the earlier of two lines for one unit), or every line the refusal when the
// orders would not fit the table; and the units Resolve would hold as unordered.
LineCheck CheckOrderLines(const Game& game, const SortedList& lines, Rules rules = Rules::Wem);

// The units no line orders, in Units order (indexes into game.units).
std::vector<int> UnitsWithoutOrder(const Game& game, const SortedList& lines,
                                   Rules rules = Rules::Wem);

} // namespace wem
