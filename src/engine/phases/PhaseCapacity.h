// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The limits every resolution checks before it changes anything: the 80 orders of the
// Orders table and the 100 lines of the game text. A resolution that would pass one is
// refused with a message and nothing is changed.

#include "game/Questions.h"
#include "model/Game.h"
#include "model/SortedList.h"

#include <string_view>

namespace wem {

// True when `needed` orders fit the table; otherwise tells the user, naming `what`
// ("retreat", "adjustment"), and returns false.
bool ordersFit(int needed, std::string_view what, Questions& questions);

// True when `added` more lines fit the game text; otherwise tells the user and returns
// false.
bool gameTextFits(const Game& game, int added, Questions& questions);

// game.orders becomes one fresh order per list line, in list order, with the line as its
// Text. The caller has checked that the lines fit.
void loadOrderLines(Game& game, const SortedList& list);

} // namespace wem
