// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/OrderMarks.h"
#include "model/Game.h"
#include "orders/Rules.h"

namespace wem::app {

// What the checks the stage's resolution makes before it adjudicates say of its entered
// lines: a line is marked when they would refuse or report it, and the units they would
// give an order of their own (a hold, a disband) are without an order.
EntryChecks CheckEnteredLines(const Game& game, EntryStage stage, Rules rules);

} // namespace wem::app
