// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/PanelClicks.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

namespace wem {

namespace {

// The last dislodged unit in the province of the location; 0 for none.
int dislodgedUnitIn(const Game& game, std::string_view location) {
    int found = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        if (game.units[u].status == "dislodged" && SameProvince(game.units[u].location, location)) {
            found = u;
        }
    }
    return found;
}

std::string proposedBuild(const Game& game, const std::string& location) {
    const bool coast = location.size() > 3;
    const int centre =
        coast ? FindProvince(game, ProvinceKey(location)) : FindProvince(game, location);
    if (centre == 0) {
        return {};
    }
    const Province& province = game.provinces[centre];
    if (!province.supplyCentre || province.home.empty() || province.owner != province.home) {
        return {};
    }
    return province.home + " build " + (coast ? "F" : "A") + "(" + location + ")";
}

bool replaceFirst(std::string& text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, from.size(), to);
    return true;
}

} // namespace

void AddClickToRetreat(const Game& game, int province, RetreatEntry& entry) {
    const std::string& location = game.provinces[province].abbrev;
    if (!entry.awaitingUnit) {
        entry.text +=
            !SameProvince(location, entry.clickedLocation) ? "retreat " + location : "disband ";
        return;
    }
    const int unit = dislodgedUnitIn(game, location);
    if (unit == 0) {
        return;
    }
    entry.text = unitDescription(game.units[unit]) + " ";
    entry.awaitingUnit = false;
    entry.clickedLocation = game.units[unit].location;
}

std::string AddClickToAdjustment(const Game& game, int province) {
    const std::string& location = game.provinces[province].abbrev;
    const int unit = FindUnitAt(game, location);
    if (unit == 0) {
        return proposedBuild(game, location);
    }
    const Unit& standing = game.units[unit];
    return standing.country + " disband " + standing.type + "(" + standing.location + ") ";
}

std::string ToggleArmyFleet(std::string_view text) {
    std::string toggled(text);
    if (!replaceFirst(toggled, "A(", "F(")) {
        replaceFirst(toggled, "F(", "A(");
    }
    return toggled;
}

} // namespace wem
