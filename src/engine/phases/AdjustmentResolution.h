// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The adjustment phase that ends an Autumn: the lines of game.adjustmentList are checked,
// recorded under "ADJUSTMENTS" in the game text, and the builds and disbands carried out.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/Rules.h"

namespace wem {

// The Resolve command of the adjustment panel. True when the phase was resolved (Stage
// "finished", adjustment list empty); false when a check or a capacity refusal stopped
// it, leaving the situation and the list as they were (only game.orders changes). Under
// the standard rules a country that ordered too few disbands loses units by the civil
// disorder rule, each written as a line of its own.
bool ResolveAdjustments(Game& game, Questions& questions, Rules rules = Rules::Wem);

// What ResolveAdjustments does before it writes anything: the lines and their text must
// fit, the lines of game.adjustmentList become checked orders in game.orders, and the
// counts are compared with the centres. False when a refusal, a No or the "too many units"
// stop ended it.
bool CheckAdjustments(Game& game, Questions& questions, Rules rules = Rules::Wem);

// The heading, then a line per order: two blanks and the text of a valid order (and its
// result, which only a civil disorder removal has), "[ text ]  result" for a rejected one.
void WriteAdjustmentText(Game& game);

// Builds append units, disbands remove them, in table order; the standard rules remove
// every unit before they build, so that removals make room in the table first. A build
// beyond the 40 units says "Too many units" and ends the carrying out there.
void CarryOutAdjustments(Game& game, Questions& questions, Rules rules = Rules::Wem);

} // namespace wem
