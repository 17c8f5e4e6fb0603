// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/PhaseCapacity.h"

#include <string>

namespace wem {

bool ordersFit(int needed, std::string_view what, Questions& questions) {
    if (needed <= kMaxOrders) {
        return true;
    }
    questions.tell("Too many " + std::string(what) + " orders: " + std::to_string(needed) +
                       " are needed, the order table holds " + std::to_string(kMaxOrders) +
                       ". Nothing was resolved.",
                   Questions::Icon::Critical);
    return false;
}

bool gameTextFits(const Game& game, int added, Questions& questions) {
    const int needed = game.gameText.count() + added;
    if (needed <= kMaxTextLines) {
        return true;
    }
    questions.tell("The game text would need " + std::to_string(needed) + " lines, it holds " +
                       std::to_string(kMaxTextLines) + ". Nothing was resolved.",
                   Questions::Icon::Critical);
    return false;
}

void loadOrderLines(Game& game, const SortedList& list) {
    game.orders.clear();
    for (const std::string& line : list.lines()) {
        Order order;
        order.text = line;
        game.orders.append(order);
    }
}

} // namespace wem
