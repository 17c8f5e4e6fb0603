// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/UpdateCentreOwners.h"

#include "model/Lookups.h"

namespace wem {

void UpdateCentreOwners(Game& game) {
    for (const Unit& unit : game.units) {
        const int province = FindProvince(game, ProvinceKey(unit.location));
        if (province != 0 && game.provinces[province].supplyCentre) {
            game.provinces[province].owner = unit.country;
        }
    }
}

} // namespace wem
