// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CentreCounts.h"

namespace wem {

int countCentresOwnedBy(const Game& game, std::string_view owner) {
    int centres = 0;
    for (const Province& province : game.provinces) {
        if (province.supplyCentre && province.owner == owner) {
            ++centres;
        }
    }
    return centres;
}

int countUnitsOf(const Game& game, std::string_view country) {
    int units = 0;
    for (const Unit& unit : game.units) {
        if (unit.country == country) {
            ++units;
        }
    }
    return units;
}

} // namespace wem
