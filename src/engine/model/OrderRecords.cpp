// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OrderRecords.h"

namespace wem {

void RejectOrder(Order& order, const char* result) {
    order.result = result;
    order.failed = true;
    order.valid = false;
}

bool OrderNamesUnit(const Order& order, const Unit& unit) {
    return order.country == unit.country && order.unitType == unit.type &&
           order.location == unit.location;
}

int LastOrderFor(const Game& game, const Unit& unit) {
    int found = 0;
    for (int o = 1; o <= game.orders.count(); ++o) {
        if (OrderNamesUnit(game.orders[o], unit)) {
            found = o;
        }
    }
    return found;
}

int UnitOrderedBy(const Game& game, int order) {
    for (int u = 1; u <= game.units.count(); ++u) {
        if (game.units[u].orderIndex == order) {
            return u;
        }
    }
    return 0;
}

} // namespace wem
