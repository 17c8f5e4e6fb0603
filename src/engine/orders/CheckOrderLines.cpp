// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CheckOrderLines.h"

#include "orders/Resolve.h"
#include "orders/StandardOrderChecks.h"

namespace wem {

namespace {

std::string resultOf(const Order& order) {
    return order.result;
}

void rejectSupersededByStandardRules(Game& checked, Rules rules, LineCheck& check) {
    if (rules != Rules::Standard) {
        return;
    }
    RejectSupersededOrders(checked);
    for (std::size_t i = 0; i < check.verdicts.size(); ++i) {
        check.verdicts[i] = checked.orders[static_cast<int>(i) + 1].result;
    }
}

} // namespace

LineCheck CheckOrderLines(const Game& game, const SortedList& lines, Rules rules) {
    return CheckLinesOnCopy(
        game, lines, rules,
        {CheckMovementOrders, &Game::orderList, resultOf, rejectSupersededByStandardRules});
}

std::vector<int> UnitsWithoutOrder(const Game& game, const SortedList& lines, Rules rules) {
    return CheckOrderLines(game, lines, rules).unitsWithoutOrder;
}

} // namespace wem
