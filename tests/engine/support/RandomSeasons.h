// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Seeded random seasons on the standard map for properties of the rules: a position of
// random units and owners, and lines written the ways game masters write them, mistakes
// included (lines for units that are not there, impossible moves, supports of moves that
// were not ordered, letter case, a missing country, two lines for one unit).

#include "model/Game.h"

#include <random>
#include <string>
#include <vector>

namespace wem::test {

using Random = std::mt19937;

// A position of 10 to 34 units of random countries, one a province, and random owners of
// the centres, at the moves of a random season, with random order lines entered.
Game RandomMovementSeason(const Game& map, Random& random);

// Lines for the dislodged units of a game at its retreats: retreats near and far,
// disbands, mistakes, and some units left without a line.
std::vector<std::string> RandomRetreatLines(const Game& game, Random& random);

// Builds in home centres and elsewhere, disbands of units there and not there, mistakes.
std::vector<std::string> RandomAdjustmentLines(const Game& game, Random& random);

} // namespace wem::test
