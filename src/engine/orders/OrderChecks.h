// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks of the movement orders after the form check: every order is tied to its
// unit, every unit without an order gets a hold, supports and convoys are tied to the
// orders they name, and impossible moves and supports are rejected.

#include "game/Questions.h"
#include "model/Game.h"
#include "model/OrderRecords.h"
#include "orders/Rules.h"

namespace wem {

// Notes the state at the start of the season: each unit's Origin, each centre's
// OwnerAtStart.
void RecordSeasonStart(Game& game);

// Ties orders to units and units to orders (appending a hold order for each unordered
// unit, so game.orders must have room for them), then supports and convoys to the orders
// they name. False when the user answered No to a question. The standard rules first read
// the places the lines name as those rules mean them, and tie supports and convoys only
// once the impossible orders are known (CheckOrderMoves).
bool MatchOrderUnits(Game& game, Questions& questions, Rules rules = Rules::Wem);

// Rejects moves the unit cannot make and supports it cannot give. False when the user
// answered No to a question.
bool CheckOrderMoves(Game& game, Questions& questions, Rules rules = Rules::Wem);

// Rejects a movement order with the check's result word and asks whether to go on; false
// for No.
bool RejectMovementOrder(Order& order, const char* result, Questions& questions);

} // namespace wem
