// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text logic of map clicks on the order panel. The window does the hit test, puts the
// caret at the end of the box and gives it the focus.

#include "model/Game.h"

#include <string>

namespace wem {

// The order box and its click state.
struct OrderEntry {
    std::string text;         // txtOrder
    bool awaitingUnit = true; // the next click names a unit, else a destination
    std::string clickedLocation;
    std::string refusedUnit; // the location of the unit a refused click could not order
};

// Keyboard state of a click: bit values as the mouse events give them.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;

// What a click gave the order box.
enum class OrderClick {
    Written,
    NoUnit,      // a unit was awaited and none stands there: nothing written
    OwnProvince, // a destination was awaited in the province of the unit written last
    Unreachable, // the moving unit, or its supporter, can never get there: nothing written
    NoConvoy,    // Ctrl alone on a unit that is not a fleet in a sea area: nothing written
};

// A left click on the location `province` (index into game.provinces). Awaiting a unit:
// the unit standing in the province is written (with its country unless the line already
// begins with it), and with Shift or Ctrl a support or convoy follows. Awaiting a
// destination: a move to the clicked location, unless it lies in the province of the unit
// written last (the moving, supported or convoyed unit), which is no destination and
// writes nothing, or is a place that unit (a fleet by its links, an army to any land) or a
// supporter can never reach. After a finished move or hold a click on a unit starts that
// unit's order and a click elsewhere replaces the destination. Ctrl alone names a convoy
// only on a fleet in a sea area (Shift and Ctrl together still write both). A hold is the hold
// button's or a double click's.
OrderClick AddClickToOrder(const Game& game, int province, int shift, OrderEntry& entry);

} // namespace wem
