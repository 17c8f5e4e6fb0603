// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The situations and the program folder the benchmarks share.

#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QString>

namespace wem::bench {

// The build's program folder when it holds the map bitmaps; otherwise a folder of its own
// with the data files and plain bitmaps of the map's size (said at the start of the run).
const QString& programFolder();
bool usesPlainBitmaps();

// The standard map with the starting position.
const Game& startingGame();

// The style with every drawing option on: centre counts, owner borders, centre owners.
ViewOptions everyOptionOn(MapStyle style);

// Spring 1901 with the usual opening moves resolved: Stage "finished", ready to animate.
const Game& finishedSpring();

// The tables full: 40 units on the standard map and 80 order lines (a move and a support or
// convoy for every unit), 100 lines of game text and a player for every country.
const Game& fullBoard();

// As many units as there are supply centres, 34, with one order each: armies convoyed by
// the fleets at sea beside them, the other armies supporting moves they can reach or moving
// on, so that supports are cut, units bounce and convoys are attacked.
const Game& thirtyFourUnits();

} // namespace wem::bench
