// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/AddClickToOrder.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

#include <vector>

namespace wem {

namespace {

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += parts[i] + " ";
    }
    return text;
}

// The words before the last move's destination or hold, when the line already ends in one.
std::size_t finishedAt(const std::vector<std::string>& parts) {
    const std::size_t n = parts.size();
    if (n >= 2 && parts[n - 2] == "-" && parts[n - 1] != "-") {
        return n - 2;
    }
    if (n >= 1 && parts[n - 1] == "hold") {
        return n - 1;
    }
    return 0;
}

// The location inside the brackets of the first unit the line names.
std::string firstUnitLocation(const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        const std::size_t open = part.find('(');
        if (open != std::string::npos && part.back() == ')') {
            return part.substr(open + 1, part.size() - open - 2);
        }
    }
    return {};
}

bool isOrderedAs(const std::vector<std::string>& parts, const char* kind) {
    for (const std::string& part : parts) {
        if (part == kind) {
            return true;
        }
    }
    return false;
}

// A moving unit may go where it may stand; a fleet only along its own links, an army also by
// convoy.
bool mayMoveTo(const Game& game, const Unit& unit, const std::string& target) {
    if (!MayStand(game, unit.type, target)) {
        return false;
    }
    return unit.type != "F" || IsAdjacent(game, unit.type, unit.location, target);
}

// The location of the unit that cannot take part in the move to `target`, or "" when both the
// moving unit and a supporter can.
std::string unitThatCannotReach(const Game& game, const std::vector<std::string>& parts,
                                const OrderEntry& entry, const std::string& target) {
    const int mover = FindUnitAt(game, entry.clickedLocation);
    if (mover != 0 && !mayMoveTo(game, game.units[mover], target)) {
        return game.units[mover].location;
    }
    if (isOrderedAs(parts, "S")) {
        const int supporter = FindUnitAt(game, firstUnitLocation(parts));
        if (supporter != 0 && !CanReachProvince(game, supporter, target)) {
            return game.units[supporter].location;
        }
    }
    return {};
}

OrderClick addUnit(const Game& game, const std::string& abbrev, int shift, OrderEntry& entry);

OrderClick addDestination(const Game& game, const std::string& abbrev, int shift,
                          OrderEntry& entry) {
    std::vector<std::string> parts = SplitWords(entry.text);
    const std::size_t finished = finishedAt(parts);
    if (finished != 0 && FindUnitAt(game, abbrev) != 0) {
        OrderEntry next;
        const OrderClick click = addUnit(game, abbrev, shift, next);
        if (click == OrderClick::Written) {
            entry = next;
        } else {
            entry.refusedUnit = next.refusedUnit;
        }
        return click;
    }
    if (SameProvince(abbrev, entry.clickedLocation)) {
        return OrderClick::OwnProvince;
    }
    entry.refusedUnit = unitThatCannotReach(game, parts, entry, abbrev);
    if (!entry.refusedUnit.empty()) {
        return OrderClick::Unreachable;
    }
    if (finished != 0) {
        entry.text = joined(parts, finished);
    } else if (parts.empty() || parts.back() != "-") {
        entry.text = joined(parts, parts.size());
    } else {
        entry.text = joined(parts, parts.size() - 1);
    }
    entry.text += "- " + abbrev + " ";
    return OrderClick::Written;
}

OrderClick addUnit(const Game& game, const std::string& abbrev, int shift, OrderEntry& entry) {
    const int u = FindUnitAt(game, abbrev);
    if (u == 0) {
        return OrderClick::NoUnit;
    }
    const Unit& unit = game.units[u];
    if (shift == kCtrlKey && (unit.type != "F" || !IsSeaArea(unit.location))) {
        entry.refusedUnit = unit.location;
        return OrderClick::NoConvoy;
    }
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
    entry.refusedUnit.clear();
    return entry.awaitingUnit ? addUnit(game, abbrev, shift, entry)
                              : addDestination(game, abbrev, shift, entry);
}

} // namespace wem
