// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pasting orders written as free text: each line is repaired by the fixpaste.dat table
// and read forgivingly into an order line of the system's own form.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/OrderBox.h"
#include "orders/PasteFixes.h"
#include "orders/SkippedLines.h"

#include <string>
#include <string_view>

namespace wem {

// Reads one pasted line that begins with its country. True when orderBox holds a complete
// order built from the line. When the reader cannot complete it, the user is shown the
// line and the best guess and may edit the line (written back into orderin, and read
// again) or cancel (false; orderBox keeps the best guess). The words "via convoy" or "by
// convoy" anywhere in the line are taken out before it is read, and a move read from it
// ends with " via convoy".
bool PasteOrder(const Game& game, const std::vector<PasteFix>& fixes, std::string& orderin,
                std::string& orderBox, Questions& questions);

// The Paste command on a text for one country (its abbreviation, "ENG"): the table's
// problems are told once, the text is cut at every line end, each line of four characters
// or more gets the country in front unless it begins with it, PasteOrder's result goes
// into the order box, and a line it completes is entered. The box keeps the best guess of
// a line that was skipped. Returns how many lines were entered; `skipped`, when given,
// counts the lines that were not blank and not entered.
int PasteOrders(const Game& game, std::string_view text, const std::string& country,
                const PasteFixes& table, Questions& questions, OrderBox& box,
                SkippedLines* skipped = nullptr);

} // namespace wem
