// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four steps that turn the retreat lines in game.orders into checked orders: split,
// form check, matching to the dislodged units (with a disband for every unordered one)
// and the move check. They run only inside ResolveRetreats, in this order.

#include "game/Questions.h"
#include "model/Game.h"

namespace wem {

void SplitRetreatOrders(Game& game);

// False when the user answered No to a "syntax error" warning.
bool CheckRetreatSyntax(Game& game, Questions& questions);

// Appends a disband order for every dislodged unit without one, so game.orders must have
// room for them (ResolveRetreats makes sure of it). False when the user answered No.
bool MatchRetreatUnits(Game& game, Questions& questions);

void CheckRetreatMoves(Game& game);

// How many disband orders MatchRetreatUnits would append after the split: the dislodged
// units that no order names, valid or not.
int countUnorderedDislodgedUnits(const Game& game);

} // namespace wem
