// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/StandardOrderReading.h"

#include "model/Lookups.h"

#include <string>

namespace wem {

namespace {

// The location of the unit an order names: as written when a unit stands exactly there,
// otherwise that of the last unit of the country and type in the same province.
std::string unitLocationMeant(const Game& game, const std::string& country, const std::string& type,
                              const std::string& written) {
    std::string meant = written;
    for (const Unit& unit : game.units) {
        if (unit.country != country || unit.type != type) {
            continue;
        }
        if (unit.location == written) {
            return written;
        }
        if (SameProvince(unit.location, written)) {
            meant = unit.location;
        }
    }
    return meant;
}

std::string armyDestination(const Game& game, const std::string& written) {
    const std::string province(ProvinceKey(written));
    return FindProvince(game, province) != 0 ? province : written;
}

// The only coast of the written province a fleet can reach, when it has to name one.
std::string fleetDestination(const Game& game, const std::string& from,
                             const std::string& written) {
    if (MayStand(game, "F", written)) {
        return written;
    }
    std::string reachable;
    int coasts = 0;
    for (const Province& province : game.provinces) {
        if (province.abbrev.size() > 3 && SameProvince(province.abbrev, written) &&
            IsAdjacent(game, "F", from, province.abbrev)) {
            reachable = province.abbrev;
            ++coasts;
        }
    }
    return coasts == 1 ? reachable : written;
}

std::string destinationMeant(const Game& game, const std::string& type, const std::string& from,
                             const std::string& written) {
    return type == "A" ? armyDestination(game, written) : fleetDestination(game, from, written);
}

} // namespace

void ReadOrdersByStandardRules(Game& game) {
    for (Order& order : game.orders) {
        if (!order.valid) {
            continue;
        }
        order.location = unitLocationMeant(game, order.country, order.unitType, order.location);
        if (order.kind == "-") {
            order.location2 =
                destinationMeant(game, order.unitType, order.location, order.location2);
        } else if (order.kind == "S" || order.kind == "C") {
            order.location2 =
                unitLocationMeant(game, order.country2, order.unitType2, order.location2);
            if (order.kind2 == "-" && order.unitType2 == "A") {
                order.dest2 = armyDestination(game, order.dest2);
            }
        }
    }
}

} // namespace wem
