// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

#include <functional>
#include <string_view>
#include <vector>

namespace wem {

// The fleets standing in sea areas at the start of a season and how they touch each other
// and the coasts: the chains an army may be convoyed along under the standard rules.
// Provinces are given as the index of their own (bare) Province record.
class ConvoyMap {
public:
    explicit ConvoyMap(const Game& game);

    // True when the fleets that `usable` lets through (by unit index) form a chain from
    // province `from` to province `to`.
    bool routeExists(int from, int to, const std::function<bool(int unit)>& usable) const;

    // True when `fleet` lies on a route from `from` to `to` that needs every one of its
    // fleets; a fleet that only makes a detour is on none.
    bool onMinimalRoute(int fleet, int from, int to) const;

private:
    struct Fleet {
        int unit = 0;
        std::vector<int> touches; // provinces its sea area borders
    };

    bool touches(int fleet, int province) const;
    bool extendsRoute(std::vector<int>& route, int wanted, int from, int to) const;

    std::vector<Fleet> m_fleets;
    std::vector<std::vector<bool>> m_adjacent; // between fleets, by their place in m_fleets
};

// The index of the Province record of the location's province (its first three
// characters); 0 when there is none.
int ProvinceIndexOf(const Game& game, std::string_view location);

} // namespace wem
