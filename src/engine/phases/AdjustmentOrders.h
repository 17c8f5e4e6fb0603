#pragma once

// The four checks of the adjustment lines in game.orders: split, form check, builds and
// disbands against the position (then clashes in one province), and the unit counts
// against the centres owned. They run only inside ResolveAdjustments, in this order.

#include "game/Questions.h"
#include "model/Game.h"

namespace wem {

// Splits one line (order.text) into country, keyword, unit type and location, the first two
// in capitals, and marks the order valid.
void SplitAdjustmentOrder(Order& order);

// SplitAdjustmentOrder for orders 1 .. OrderCount.
void SplitAdjustmentOrders(Game& game);

// Each returns false when the resolution must stop: the user answered No, or (counts)
// a country would keep more units than centres.
bool CheckAdjustmentSyntax(Game& game, Questions& questions);
bool CheckBuildsAndDisbands(Game& game, Questions& questions);
bool CheckAdjustmentCounts(Game& game, Questions& questions);

} // namespace wem
