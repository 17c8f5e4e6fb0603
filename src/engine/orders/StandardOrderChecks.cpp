// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/StandardOrderChecks.h"

#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "orders/ConvoyMap.h"
#include "orders/OrderChecks.h"
#include "orders/OrderSyntax.h"

#include <string>

namespace wem {

namespace {

bool anyFleet(int) {
    return true;
}

// A move "via convoy" needs a chain of fleets at sea even to a neighbour; a fleet cannot
// be convoyed.
bool isPossibleMove(const Game& game, const ConvoyMap& convoys, const Order& order) {
    const std::string& type = game.units[order.unitIndex].type;
    if (SameProvince(order.location, order.location2) || !MayStand(game, type, order.location2)) {
        return false;
    }
    const bool viaConvoy = SaysViaConvoy(order);
    if (!viaConvoy && IsAdjacent(game, type, order.location, order.location2)) {
        return true;
    }
    return type == "A" && convoys.routeExists(ProvinceIndexOf(game, order.location),
                                              ProvinceIndexOf(game, order.location2), anyFleet);
}

// A fleet may be supported into a province it can reach on the coast named, or on any
// coast when none is named.
bool fleetCanReach(const Game& game, const std::string& from, const std::string& into) {
    for (const Province& province : game.provinces) {
        const bool named =
            province.abbrev == into || (into.size() == 3 && SameProvince(province.abbrev, into));
        if (named && MayStand(game, "F", province.abbrev) &&
            IsAdjacent(game, "F", from, province.abbrev)) {
            return true;
        }
    }
    return false;
}

bool isPossibleSupportedMove(const Game& game, const ConvoyMap& convoys, const Order& support) {
    if (SameProvince(support.location2, support.dest2)) {
        return false;
    }
    if (support.unitType2 == "F") {
        return fleetCanReach(game, support.location2, support.dest2);
    }
    if (!MayStand(game, "A", support.dest2)) {
        return false;
    }
    const int supporter = support.unitIndex;
    return IsAdjacent(game, "A", support.location2, support.dest2) ||
           convoys.routeExists(ProvinceIndexOf(game, support.location2),
                               ProvinceIndexOf(game, support.dest2),
                               [supporter](int fleet) { return fleet != supporter; });
}

bool isPossibleSupport(const Game& game, const ConvoyMap& convoys, const Order& order) {
    const std::string& into = order.kind2 == "HOLD" ? order.location2 : order.dest2;
    if (!CanReachProvince(game, order.unitIndex, into)) {
        return false;
    }
    return order.kind2 == "HOLD" || isPossibleSupportedMove(game, convoys, order);
}

// The last unit the support or convoy names.
int namedUnit(const Game& game, const Order& order) {
    int found = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        const Unit& unit = game.units[u];
        if (unit.country == order.country2 && unit.type == order.unitType2 &&
            unit.location == order.location2) {
            found = u;
        }
    }
    return found;
}

// A support without a coast fits a move to either coast.
bool fitsDestination(const std::string& supported, const std::string& moveDestination) {
    return supported == moveDestination ||
           (supported.size() == 3 && SameProvince(supported, moveDestination));
}

bool fitsOrder(const Game& game, const ConvoyMap& convoys, const Order& order, const Order& named) {
    const bool moves = named.valid && named.kind == "-";
    if (order.kind == "C") {
        return moves && SameProvince(order.dest2, named.location2) &&
               convoys.onMinimalRoute(order.unitIndex, ProvinceIndexOf(game, order.location2),
                                      ProvinceIndexOf(game, order.dest2));
    }
    if (order.kind2 == "HOLD") {
        return !moves;
    }
    return moves && fitsDestination(order.dest2, named.location2);
}

void linkOrder(Game& game, const ConvoyMap& convoys, Order& order) {
    order.link = 0;
    if (!order.valid || (order.kind != "S" && order.kind != "C")) {
        return;
    }
    const int unit = namedUnit(game, order);
    const int named = unit != 0 ? game.units[unit].orderIndex : 0;
    if (named != 0 && fitsOrder(game, convoys, order, game.orders[named])) {
        order.link = named;
    } else {
        RejectOrder(order, "not used");
    }
}

// An impossible line does not count beside a possible one: a unit with both follows the
// last possible one.
void followPossibleOrders(Game& game) {
    for (int o = 1; o <= game.orders.count(); ++o) {
        const Order& order = game.orders[o];
        if (order.valid && order.unitIndex != 0) {
            game.units[order.unitIndex].orderIndex = o;
        }
    }
}

} // namespace

void RejectSupersededOrders(Game& game) {
    for (int o = 1; o <= game.orders.count(); ++o) {
        Order& order = game.orders[o];
        if (order.valid && order.unitIndex != 0 && game.units[order.unitIndex].orderIndex != o) {
            RejectOrder(order, "not used");
        }
    }
}

bool CheckOrderMovesByStandardRules(Game& game, Questions& questions) {
    const ConvoyMap convoys(game);
    for (Order& order : game.orders) {
        if (order.valid && order.kind == "-" && !isPossibleMove(game, convoys, order) &&
            !RejectMovementOrder(order, "impossible move", questions)) {
            return false;
        }
    }
    for (Order& order : game.orders) {
        if (order.valid && order.kind == "S" && !isPossibleSupport(game, convoys, order) &&
            !RejectMovementOrder(order, "impossible support", questions)) {
            return false;
        }
    }
    followPossibleOrders(game);
    for (Order& order : game.orders) {
        linkOrder(game, convoys, order);
    }
    return true;
}

} // namespace wem
