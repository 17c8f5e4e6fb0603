// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/ConvoyMap.h"

#include "model/Lookups.h"

#include <algorithm>
#include <deque>

namespace wem {

int ProvinceIndexOf(const Game& game, std::string_view location) {
    return FindProvince(game, ProvinceKey(location));
}

ConvoyMap::ConvoyMap(const Game& game) {
    for (int u = 1; u <= game.units.count(); ++u) {
        const Unit& unit = game.units[u];
        if (unit.type != "F" || MayStand(game, "A", unit.location)) {
            continue;
        }
        Fleet fleet;
        fleet.unit = u;
        const int sea = FindProvince(game, unit.location);
        for (int neighbour : game.fleetLinks[static_cast<std::size_t>(sea)]) {
            if (neighbour != 0) {
                fleet.touches.push_back(ProvinceIndexOf(game, game.provinces[neighbour].abbrev));
            }
        }
        m_fleets.push_back(fleet);
    }
    const std::size_t count = m_fleets.size();
    m_adjacent.assign(count, std::vector<bool>(count, false));
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            const int province = ProvinceIndexOf(game, game.units[m_fleets[b].unit].location);
            m_adjacent[a][b] = touches(static_cast<int>(a), province);
        }
    }
}

bool ConvoyMap::touches(int fleet, int province) const {
    const std::vector<int>& around = m_fleets[static_cast<std::size_t>(fleet)].touches;
    return std::find(around.begin(), around.end(), province) != around.end();
}

bool ConvoyMap::routeExists(int from, int to, const std::function<bool(int unit)>& usable) const {
    if (from == to) {
        return false;
    }
    const int count = static_cast<int>(m_fleets.size());
    std::vector<bool> seen(m_fleets.size(), false);
    std::deque<int> reached;
    for (int f = 0; f < count; ++f) {
        if (touches(f, from) && usable(m_fleets[static_cast<std::size_t>(f)].unit)) {
            seen[static_cast<std::size_t>(f)] = true;
            reached.push_back(f);
        }
    }
    while (!reached.empty()) {
        const int f = reached.front();
        reached.pop_front();
        if (touches(f, to)) {
            return true;
        }
        for (int next = 0; next < count; ++next) {
            const auto n = static_cast<std::size_t>(next);
            if (!seen[n] && m_adjacent[static_cast<std::size_t>(f)][n] &&
                usable(m_fleets[n].unit)) {
                seen[n] = true;
                reached.push_back(next);
            }
        }
    }
    return false;
}

// A route needs every fleet when no fleet but the first touches the army's province, none
// but the last the destination, and no two fleets touch unless they follow each other.
bool ConvoyMap::extendsRoute(std::vector<int>& route, int wanted, int from, int to) const {
    const int last = route.back();
    if (touches(last, to)) {
        return std::find(route.begin(), route.end(), wanted) != route.end();
    }
    const int count = static_cast<int>(m_fleets.size());
    for (int next = 0; next < count; ++next) {
        const auto n = static_cast<std::size_t>(next);
        if (!m_adjacent[static_cast<std::size_t>(last)][n] || touches(next, from) ||
            std::find(route.begin(), route.end(), next) != route.end()) {
            continue;
        }
        const bool shortcut = std::any_of(route.begin(), route.end() - 1, [&](int earlier) {
            return m_adjacent[static_cast<std::size_t>(earlier)][n];
        });
        if (shortcut) {
            continue;
        }
        route.push_back(next);
        if (extendsRoute(route, wanted, from, to)) {
            return true;
        }
        route.pop_back();
    }
    return false;
}

bool ConvoyMap::onMinimalRoute(int fleet, int from, int to) const {
    const auto found = std::find_if(m_fleets.begin(), m_fleets.end(),
                                    [fleet](const Fleet& f) { return f.unit == fleet; });
    if (from == to || found == m_fleets.end()) {
        return false;
    }
    const int wanted = static_cast<int>(found - m_fleets.begin());
    const int count = static_cast<int>(m_fleets.size());
    for (int first = 0; first < count; ++first) {
        std::vector<int> route{first};
        if (touches(first, from) && extendsRoute(route, wanted, from, to)) {
            return true;
        }
    }
    return false;
}

} // namespace wem
