// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Resolve command of the order panel: the season's movement orders from
// game.orderList are checked, adjudicated, carried out and written to the game text. The
// WEM rules adjudicate in two runs (first the attacks on convoying fleets, then the rest);
// the standard rules decide every order at once (StandardAdjudicator.h). The checks, the
// questions, the hold orders for unordered units and the result lines are the same.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/Rules.h"

namespace wem {

// True when the moves were resolved: units moved, dislodged units marked, RetreatOpen
// set, the game text holding one line per order, the order list empty and the Stage
// advanced. False when the user answered No to a check, or when the orders would not fit
// the Orders table; the order list, units, text and Stage are then as they were (after a
// No, Origin and OwnerAtStart have been noted and game.orders holds what the checks
// wrote; a capacity refusal changes nothing at all).
bool Resolve(Game& game, Questions& questions, Rules rules = Rules::Wem);

// What Resolve does before it adjudicates: the orders must fit the table, then the lines of
// game.orderList become game.orders, the season's start is noted, and the form, unit and
// move checks run, asking their questions. False when a refusal or a No stopped them.
bool CheckMovementOrders(Game& game, Questions& questions, Rules rules = Rules::Wem);

} // namespace wem
