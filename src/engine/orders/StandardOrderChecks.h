// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"
#include "model/Game.h"

namespace wem {

// The move check of the standard rules. An order no placing of the other orders could make
// valid is impossible and held: a move to its own province, to where the unit cannot
// stand, or to a province it cannot reach by land or by some chain of fleets at sea; a
// support into a province the supporter cannot reach, or of a move that could not be made
// (a convoy through the supporter itself included). The questions are those of the WEM
// check. A unit with several lines follows the last possible one. Then every support and
// convoy is tied to the order of the unit it names; one
// that names no fitting order, or a convoy by a fleet that no convoy route needs, is "not
// used". False when the user answered No.
bool CheckOrderMovesByStandardRules(Game& game, Questions& questions);

// Of two possible lines for one unit the later is its order; the earlier plays no part and
// is "not used". Decided by the checks alone, it is written with the outcomes.
void RejectSupersededOrders(Game& game);

} // namespace wem
