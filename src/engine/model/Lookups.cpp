// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"

namespace wem {

std::string_view ProvinceKey(std::string_view abbrev) {
    return abbrev.substr(0, 3);
}

// Asked for every pair of orders and units the checks compare, so compared letter by letter
// rather than through a library call.
bool SameProvince(std::string_view a, std::string_view b) {
    const std::string_view keyA = ProvinceKey(a);
    const std::string_view keyB = ProvinceKey(b);
    if (keyA.size() != keyB.size()) {
        return false;
    }
    for (std::size_t i = 0; i < keyA.size(); ++i) {
        if (keyA[i] != keyB[i]) {
            return false;
        }
    }
    return true;
}

bool IsCoast(std::string_view abbrev) {
    return abbrev.find('.') != std::string_view::npos;
}

bool IsSeaArea(std::string_view abbrev) {
    return !abbrev.empty() && abbrev[0] >= 'A' && abbrev[0] <= 'Z' && !IsCoast(abbrev);
}

int FindCountry(const Game& game, std::string_view abbrev) {
    for (int c = 1; c <= game.countries.count(); ++c) {
        if (game.countries[c].abbrev == abbrev) {
            return c;
        }
    }
    return 0;
}

// Every order and unit place is looked up here, so the length and the first letter are
// compared before the whole name.
int FindProvince(const Game& game, std::string_view abbrev) {
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const std::string& name = game.provinces[p].abbrev;
        if (name.size() == abbrev.size() && (abbrev.empty() || name[0] == abbrev[0]) &&
            name == abbrev) {
            return p;
        }
    }
    return 0;
}

// The last unit in the province wins; a dislodged unit counts as standing there.
int FindUnitAt(const Game& game, std::string_view location) {
    const std::string_view key = ProvinceKey(location);
    int found = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        if (ProvinceKey(game.units[u].location) == key) {
            found = u;
        }
    }
    return found;
}

namespace {

const LinkRow* linksFor(const Game& game, std::string_view unitType, int province) {
    if (unitType == "A") {
        return &game.armyLinks[static_cast<std::size_t>(province)];
    }
    if (unitType == "F") {
        return &game.fleetLinks[static_cast<std::size_t>(province)];
    }
    return nullptr;
}

} // namespace

bool MayStand(const Game& game, std::string_view unitType, std::string_view location) {
    const int p = FindProvince(game, location);
    if (p == 0) {
        return false;
    }
    const LinkRow* links = linksFor(game, unitType, p);
    return links != nullptr && (*links)[0] != 0;
}

bool IsAdjacent(const Game& game, std::string_view unitType, std::string_view from,
                std::string_view to) {
    const int a = FindProvince(game, from);
    const int b = FindProvince(game, to);
    if (a == 0 || b == 0) {
        return false;
    }
    const LinkRow* links = linksFor(game, unitType, a);
    if (links == nullptr) {
        return false;
    }
    for (int neighbour : *links) {
        if (neighbour == b) {
            return true;
        }
    }
    return false;
}

// The unit's own location is used exactly; the target may be any coast of its province.
bool CanReachProvince(const Game& game, int unit, std::string_view target) {
    const Unit& u = game.units[unit];
    const std::string_view key = ProvinceKey(target);
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const std::string& abbrev = game.provinces[p].abbrev;
        if (abbrev.compare(0, key.size(), key) == 0 &&
            IsAdjacent(game, u.type, u.location, abbrev)) {
            return true;
        }
    }
    return false;
}

} // namespace wem
