// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderChecks.h"

#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "model/OrderText.h"
#include "orders/StandardOrderChecks.h"
#include "orders/StandardOrderReading.h"

#include <string>

namespace wem {

namespace {

// The last unit the order names, 0 for none.
int unitOfOrder(const Game& game, const Order& order) {
    int found = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        if (OrderNamesUnit(order, game.units[u])) {
            found = u;
        }
    }
    return found;
}

bool matchUnitsOfOrders(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        if (!order.valid) {
            continue;
        }
        order.unitIndex = unitOfOrder(game, order);
        if (order.unitIndex == 0 && !RejectMovementOrder(order, "no such unit", questions)) {
            return false;
        }
    }
    return true;
}

Order holdOrderFor(const Unit& unit, int unitIndex) {
    Order order;
    order.text = unitDescription(unit) + " unordered; hold";
    order.country = unit.country;
    order.unitType = unit.type;
    order.location = unit.location;
    order.kind = "HOLD";
    order.valid = true;
    order.unitIndex = unitIndex;
    return order;
}

// The unordered-unit questions share one DialogText per Resolve, so that "Yes to all"
// silences the rest of them and an answer of an earlier Resolve does not count.
bool matchOrdersOfUnits(Game& game, Questions& questions) {
    std::string dialogText = "dummy";
    for (int u = 1; u <= game.units.count(); ++u) {
        Unit& unit = game.units[u];
        unit.orderIndex = LastOrderFor(game, unit);
        if (unit.orderIndex != 0) {
            continue;
        }
        game.orders.append(holdOrderFor(unit, u));
        unit.orderIndex = game.orders.count();
        if (dialogText == "Yes to all") {
            continue;
        }
        dialogText = questions.askYesNoAll(continueQuestion(unitDescription(unit) + " unordered."));
        if (dialogText == "No") {
            return false;
        }
    }
    return true;
}

bool namesSecondUnit(const Order& order, const Order& other) {
    return other.unitType == order.unitType2 && other.country == order.country2 &&
           other.location == order.location2;
}

// Links a support or convoy to the last order of the unit it names that it fits.
void linkOrder(Game& game, int i) {
    Order& order = game.orders[i];
    order.link = 0;
    if (!order.valid || (order.kind != "S" && order.kind != "C")) {
        return;
    }
    for (int j = 1; j <= game.orders.count(); ++j) {
        Order& other = game.orders[j];
        if (!namesSecondUnit(order, other)) {
            continue;
        }
        if (order.dest2 == other.location2 && order.kind2 == other.kind) {
            order.link = j;
            if (order.kind == "C") {
                other.convoyed = true;
            }
        } else if (order.kind == "S" && order.kind2 == "HOLD" && other.kind != "-") {
            order.link = j;
        }
    }
    if (order.link == 0) {
        RejectOrder(order, "not used");
    }
}

bool isPossibleMove(const Game& game, const Order& order) {
    const Unit& unit = game.units[order.unitIndex];
    if (!MayStand(game, unit.type, order.location2)) {
        return false;
    }
    return order.convoyed || IsAdjacent(game, unit.type, order.location, order.location2);
}

bool isPossibleSupport(const Game& game, const Order& order) {
    const std::string& into = order.kind2 == "HOLD" ? order.location2 : order.dest2;
    return CanReachProvince(game, order.unitIndex, into);
}

} // namespace

bool RejectMovementOrder(Order& order, const char* result, Questions& questions) {
    RejectOrder(order, result);
    return questions.askYesNo(continueQuestion(order.text, std::string(result) + "."),
                              Questions::Icon::Exclamation);
}

void RecordSeasonStart(Game& game) {
    for (Unit& unit : game.units) {
        unit.origin = unit.location;
    }
    for (Province& province : game.provinces) {
        province.ownerAtStart = province.owner;
    }
}

bool MatchOrderUnits(Game& game, Questions& questions, Rules rules) {
    if (rules == Rules::Standard) {
        ReadOrdersByStandardRules(game);
    }
    if (!matchUnitsOfOrders(game, questions) || !matchOrdersOfUnits(game, questions)) {
        return false;
    }
    for (Order& order : game.orders) {
        order.convoyed = false;
    }
    if (rules == Rules::Wem) {
        for (int i = 1; i <= game.orders.count(); ++i) {
            linkOrder(game, i);
        }
    }
    return true;
}

bool CheckOrderMoves(Game& game, Questions& questions, Rules rules) {
    if (rules == Rules::Standard) {
        return CheckOrderMovesByStandardRules(game, questions);
    }
    for (Order& order : game.orders) {
        if (order.valid && order.kind == "-" && !isPossibleMove(game, order) &&
            !RejectMovementOrder(order, "impossible move", questions)) {
            return false;
        }
    }
    for (Order& order : game.orders) {
        if (order.valid && order.kind == "S" && !isPossibleSupport(game, order) &&
            !RejectMovementOrder(order, "impossible support", questions)) {
            return false;
        }
    }
    return true;
}

} // namespace wem
