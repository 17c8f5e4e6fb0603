// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Positions drawn at random, from a seed, on a map already loaded: units of random
// countries and types wherever they may stand, one to a province, none dislodged.

#include "model/Game.h"
#include "model/Lookups.h"

#include <random>

namespace wem::test {

inline Game RandomPosition(const Game& map, unsigned seed, int unitCount) {
    Game game = map;
    game.units.clear();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> country(1, map.countries.count());
    std::uniform_int_distribution<int> record(1, map.provinces.count());
    std::bernoulli_distribution fleet(0.4);
    while (game.units.count() < unitCount) {
        Unit unit;
        unit.country = map.countries[country(random)].abbrev;
        unit.type = fleet(random) ? "F" : "A";
        unit.location = map.provinces[record(random)].abbrev;
        unit.origin = unit.location;
        if (MayStand(game, unit.type, unit.location) && FindUnitAt(game, unit.location) == 0) {
            game.units.append(unit);
        }
    }
    return game;
}

} // namespace wem::test
