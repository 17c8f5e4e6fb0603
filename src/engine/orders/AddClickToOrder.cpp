// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/AddClickToOrder.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

namespace wem {

namespace {

OrderClick addDestination(const std::string& abbrev, OrderEntry& entry) {
    if (SameProvince(abbrev, entry.clickedLocation)) {
        return OrderClick::OwnProvince;
    }
    const std::string written = trimBlanks(entry.text);
    if (written.empty() || written.back() != '-') {
        entry.text += "- ";
    }
    entry.text += abbrev + " ";
    return OrderClick::Written;
}

OrderClick addUnit(const Game& game, const std::string& abbrev, int shift, OrderEntry& entry) {
    const int u = FindUnitAt(game, abbrev);
    if (u == 0) {
        return OrderClick::NoUnit;
    }
    const Unit& unit = game.units[u];
    if (entry.text.compare(0, unit.country.size(), unit.country) != 0) {
        entry.text += unit.country + " ";
    }
    entry.text += unit.type + "(" + unit.location + ") ";
    entry.awaitingUnit = false;
    entry.clickedLocation = unit.location;
    if ((shift & kShiftKey) != 0) {
        entry.text += "S ";
        entry.awaitingUnit = true;
    }
    if ((shift & kCtrlKey) != 0) {
        entry.text += "C ";
        entry.awaitingUnit = true;
    }
    return OrderClick::Written;
}

} // namespace

OrderClick AddClickToOrder(const Game& game, int province, int shift, OrderEntry& entry) {
    const std::string& abbrev = game.provinces[province].abbrev;
    return entry.awaitingUnit ? addUnit(game, abbrev, shift, entry) : addDestination(abbrev, entry);
}

} // namespace wem
