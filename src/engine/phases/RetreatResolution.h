// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The retreat phase: the lines of game.retreatList are checked, clashing retreats lose,
// the outcomes are appended to the game text, retreating units move and every other
// dislodged unit is removed.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/Rules.h"

namespace wem {

// The Resolve command of the retreat panel. True when the phase was resolved (Stage is
// then "finished" after a Spring, "adjustments" after an Autumn, and the retreat list is
// empty); false when a No answer or a capacity refusal stopped it, leaving the situation
// and the retreat list as they were (only game.orders and the units' OrderIndex change).
bool ResolveRetreats(Game& game, Questions& questions, Rules rules = Rules::Wem);

// What ResolveRetreats does before it writes anything: the lines of game.retreatList become
// checked orders in game.orders (a disband added for each unordered unit) and the retreats
// that lose are marked failed. False when a refusal or a No stopped it.
bool CheckRetreats(Game& game, Questions& questions, Rules rules = Rules::Wem);

// A retreat loses when it goes where the attacker came from, where a unit stands, or where
// another retreat goes. Under the standard rules only a retreat that is not void itself
// makes another lose.
void CheckRetreatClashes(Game& game, Rules rules = Rules::Wem);
void WriteRetreatText(Game& game);
void CarryOutRetreats(Game& game);

// How many lines WriteRetreatText would append: one per valid order whose unit has no
// result line of its own yet.
int countNewRetreatTextLines(const Game& game);

} // namespace wem
