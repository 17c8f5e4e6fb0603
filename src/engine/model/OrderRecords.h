// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// Rejects an order: Result, Failed True, Valid False.
void RejectOrder(Order& order, const char* result);

// True when the order names the unit: same country, type and exact location.
bool OrderNamesUnit(const Order& order, const Unit& unit);

// The last order of the table that names the unit, valid or not; 0 for none.
int LastOrderFor(const Game& game, const Unit& unit);

// The unit whose order is the table's order `order`, 0 for none. A line the form check
// refused has no unit index, yet stays the order of the unit it names.
int UnitOrderedBy(const Game& game, int order);

} // namespace wem
