// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"
#include "orders/OrderBox.h"
#include "orders/SkippedLines.h"

#include <string>
#include <vector>

namespace wem {

// Import's line rules: picks the order lines out of a text file's lines (written by the
// system or by hand), puts the country of the last heading that names a power in front of
// a line that has none, and puts each accepted line into the order box and enters it.
// Other lines are skipped. Returns how many lines were entered; `skipped`, when given,
// counts the lines that were neither entered, nor blank, nor a heading (a line that names a
// power and no unit).
int ImportOrders(const Game& game, const std::vector<std::string>& lines, OrderBox& box,
                 SkippedLines* skipped = nullptr);

} // namespace wem
