// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/MoveResults.h"

namespace wem {

void ApplyMoves(Game& game) {
    for (const Unit& unit : game.units) {
        if (unit.status == "dislodged" && unit.orderIndex != 0) {
            game.orders[unit.orderIndex].result = "dislodged";
        }
    }
    for (const Order& order : game.orders) {
        if (order.valid && order.kind == "-" && !order.failed) {
            game.units[order.unitIndex].location = order.location2;
        }
    }
}

void WriteMoveResults(Game& game) {
    game.gameText.resize(game.orders.count());
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& order = game.orders[i];
        const std::string line = order.failed ? "[ " + order.text + " ]" : "  " + order.text;
        game.gameText[i] = line + "  " + order.result;
    }
}

} // namespace wem
