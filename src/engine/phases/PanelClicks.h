// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text logic of the retreat and adjustment panels' map clicks and the A/F button.
// The window does the hit test, puts the caret at the end and gives the focus.

#include "model/Game.h"

#include <string>
#include <string_view>

namespace wem {

// The retreat panel's line being built and its click state.
struct RetreatEntry {
    std::string text;         // txtRetreat
    bool awaitingUnit = true; // the next click names a dislodged unit
    std::string clickedLocation;
};

// A left click on the location `province` (index into game.provinces) while retreats are
// entered: first the dislodged unit, then its destination, or a place in its own province
// for a disband. A click that names no dislodged unit while one is awaited changes nothing.
void AddClickToRetreat(const Game& game, int province, RetreatEntry& entry);

// The adjustment text a click on `province` proposes: a disband of the unit standing in the
// province, else a build in an empty home centre owned by its home country (a fleet on a
// coast record, an army otherwise), else "".
std::string AddClickToAdjustment(const Game& game, int province);

// The first "A(" becomes "F("; without one, the first "F(" becomes "A(".
std::string ToggleArmyFleet(std::string_view text);

} // namespace wem
