// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four checks of the adjustment lines in game.orders: split, form check, builds and
// disbands against the position (then clashes in one province), and the unit counts
// against the centres owned. They run only inside ResolveAdjustments, in this order.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/Rules.h"

#include <string>

namespace wem {

// Splits one line (order.text) into country, keyword, unit type and location, the first two
// in capitals, and marks the order valid.
void SplitAdjustmentOrder(Order& order);

// SplitAdjustmentOrder for orders 1 .. OrderCount.
void SplitAdjustmentOrders(Game& game);

// Each returns false when the resolution must stop: the user answered No, or (counts,
// WEM rules) a country would keep more units than centres. Under the standard rules the
// first of several orders in one province stands, builds beyond the centres ("too many
// units") and disbands beyond the surplus ("not enough units") are rejected in table
// order, and too few disbands are left to the civil disorder rule.
bool CheckAdjustmentSyntax(Game& game, Questions& questions);
bool CheckBuildsAndDisbands(Game& game, Questions& questions, Rules rules = Rules::Wem);
bool CheckAdjustmentCounts(Game& game, Questions& questions, Rules rules = Rules::Wem);

// The country's valid builds less its valid disbands.
int ValidAdjustmentChange(const Game& game, const std::string& country);

// The units the country would keep after its valid orders, less the centres it owns:
// above 0 too many units, below 0 too few.
int AdjustmentSurplus(const Game& game, const std::string& country);

} // namespace wem
