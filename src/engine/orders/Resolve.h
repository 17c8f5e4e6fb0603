#pragma once

// The Resolve command of the order panel: the season's movement orders from
// game.orderList are checked, adjudicated in two runs (first the attacks on convoying
// fleets, then the rest), carried out and written to the game text.

#include "game/Questions.h"
#include "model/Game.h"

namespace wem {

// True when the moves were resolved: units moved, dislodged units marked, RetreatOpen
// set, the game text holding one line per order, the order list empty and the Stage
// advanced. False when the user answered No to a check, or when the orders would not fit
// the Orders table; the order list, units, text and Stage are then as they were (after a
// No, Origin and OwnerAtStart have been noted and game.orders holds what the checks
// wrote; a capacity refusal changes nothing at all).
bool Resolve(Game& game, Questions& questions);

} // namespace wem
