// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Repair command of the order list: an entered line as the paste repair reads it.

#include "model/Game.h"
#include "model/SortedList.h"
#include "orders/PasteFixes.h"
#include "orders/Rules.h"

#include <string>
#include <vector>

namespace wem {

// The line read as Paste reads a line of its country: the country is the one the line
// begins with in any letter case (then written in capitals), else that of the unit standing where
// the line's first brackets name; sea areas written in small letters are read in capitals first. ""
// when no country is found or the paste reader cannot complete the line; nothing is asked.
std::string RepairOrderLine(const Game& game, const std::vector<PasteFix>& fixes,
                            const std::string& line);

// The repair of the list's line `row` when the check marks it: the repaired line when it
// differs from the line and the check of the list with it in the line's place passes it;
// "" otherwise.
std::string RepairListLine(const Game& game, const SortedList& lines, int row,
                           const std::vector<PasteFix>& fixes, Rules rules = Rules::Wem);

} // namespace wem
