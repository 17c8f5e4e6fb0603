// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/CivilDisorder.h"

#include "model/CentreCounts.h"
#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/ConvoyMap.h"
#include "phases/AdjustmentOrders.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <tuple>

namespace wem {

namespace {

// Steps from the nearest supply centre the country owns to every province (by its own
// record), moving as an army or a fleet would; INT_MAX where none leads.
std::vector<int> distancesFromOwnedCentres(const Game& game, const std::string& country) {
    std::vector<int> distance(static_cast<std::size_t>(game.provinces.count()) + 1, INT_MAX);
    std::deque<int> reached;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& province = game.provinces[p];
        if (province.owner == country && province.supplyCentre && province.abbrev.size() == 3) {
            distance[static_cast<std::size_t>(p)] = 0;
            reached.push_back(p);
        }
    }
    while (!reached.empty()) {
        const int from = reached.front();
        reached.pop_front();
        const std::string_view key = ProvinceKey(game.provinces[from].abbrev);
        for (int p = 1; p <= game.provinces.count(); ++p) {
            if (ProvinceKey(game.provinces[p].abbrev) != key) {
                continue; // the province itself and its coasts
            }
            for (const auto* links : {&game.armyLinks, &game.fleetLinks}) {
                for (int neighbour : (*links)[static_cast<std::size_t>(p)]) {
                    const int to = neighbour == 0
                                       ? 0
                                       : ProvinceIndexOf(game, game.provinces[neighbour].abbrev);
                    if (to != 0 && distance[static_cast<std::size_t>(to)] == INT_MAX) {
                        distance[static_cast<std::size_t>(to)] =
                            distance[static_cast<std::size_t>(from)] + 1;
                        reached.push_back(to);
                    }
                }
            }
        }
    }
    return distance;
}

bool removedByOrder(const Game& game, const Unit& unit) {
    return std::any_of(game.orders.begin(), game.orders.end(), [&](const Order& order) {
        return order.valid && order.kind == "DISBAND" && order.location == unit.location;
    });
}

Order removalOf(const Unit& unit) {
    Order order;
    order.text = unit.country + " disband " + unit.type + "(" + unit.location + ")";
    order.country = unit.country;
    order.kind = "DISBAND";
    order.unitType = unit.type;
    order.location = unit.location;
    order.result = "unordered";
    order.valid = true;
    return order;
}

void addRemovals(const Game& game, const Country& country, int count,
                 std::vector<Order>& removals) {
    const std::vector<int> distance = distancesFromOwnedCentres(game, country.abbrev);
    std::vector<std::tuple<int, bool, std::string, int>> candidates; // farthest first
    for (int u = 1; u <= game.units.count(); ++u) {
        const Unit& unit = game.units[u];
        if (unit.country != country.abbrev || removedByOrder(game, unit)) {
            continue;
        }
        const int province = ProvinceIndexOf(game, unit.location);
        const int steps = province == 0 ? INT_MAX : distance[static_cast<std::size_t>(province)];
        const std::string name = province == 0 ? unit.location : game.provinces[province].name;
        candidates.emplace_back(-steps, unit.type != "F", name, u);
    }
    std::sort(candidates.begin(), candidates.end());
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i) {
        removals.push_back(
            removalOf(game.units[std::get<3>(candidates[static_cast<std::size_t>(i)])]));
    }
}

} // namespace

std::vector<Order> CivilDisorderRemovals(const Game& game) {
    std::vector<Order> removals;
    for (const Country& country : game.countries) {
        const int surplus = countUnitsOf(game, country.abbrev) +
                            ValidAdjustmentChange(game, country.abbrev) -
                            countCentresOwnedBy(game, country.abbrev);
        if (surplus > 0) {
            addRemovals(game, country, surplus, removals);
        }
    }
    return removals;
}

} // namespace wem
