// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the unit editor (frmUnit) and the province editor (frmProv): what their OK
// does to the edited record, and how the edited unit goes back into the Units table.

#include "model/Game.h"

#include <string>

namespace wem {

// The unit editor's choice: a type button ("" for "No unit") with its country, and the
// status buttons.
struct UnitChoice {
    std::string type;
    std::string country;
    bool dislodged = false;
};

// frmUnit's OK. A unit made dislodged here has no known attacker, so its DislodgedFrom is
// cleared; Location and Origin never change.
void applyUnitChoice(Unit& edited, const UnitChoice& choice);

// EditUnitAt writing the editor's result back: an empty Type removes unit `unit` (or adds
// nothing when `unit` is 0); otherwise it replaces unit `unit`, or is appended when `unit`
// is 0. False, with nothing changed, when a new unit finds the table full.
bool storeEditedUnit(Game& game, int unit, const Unit& edited);

// frmProv's lblPartOf: the province a coast belongs to, the home country's name (its
// abbreviation when it names no country), or "Neutral" for land and "Sea" for a sea area.
std::string provincePartOf(const Game& game, const Province& province);

// frmProv's OK: the owner of lstOwners position `position` ("Neutral" at 0, then the
// countries in table order; "" for "Neutral" or no selection, -1) and the retreat state.
void applyProvinceChoice(const Game& game, Province& edited, int position, bool openForRetreat);

} // namespace wem
