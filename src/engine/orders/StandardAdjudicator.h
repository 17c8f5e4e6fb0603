// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explain/Explanation.h"
#include "model/Game.h"

#include <vector>

namespace wem {

// Decides the season's orders by the standard rules, after the checks (every unit has an
// order; supports and convoys are tied by the standard check). Each move, support and
// convoy is decided by a recursive search that takes the decisions it depends on first;
// where they depend on each other in a ring it tries both guesses, and a ring with no or
// two consistent outcomes is settled by the backup rules: units moving in a circle all
// move, and in a convoy paradox the convoys of the ring fail (the Szykman rule).
//
// Writes the outcome as the WEM adjudication does: failed orders marked, "cut" supports,
// "convoy failed" moves whose convoy route did not hold (and convoys failed by the
// paradox rule), dislodged units with the origin of their attacker. Returns the orders
// whose destination closes to retreats: every move that kept its strength to stand off
// another there (not the loser of a head-to-head fight, not a move without a route).
// With `explained`, every order's reasons are written there, in table order, from the
// decisions taken (their result words are those before ApplyMoves).
std::vector<int> AdjudicateByStandardRules(Game& game,
                                           std::vector<OrderExplanation>* explained = nullptr);

} // namespace wem
