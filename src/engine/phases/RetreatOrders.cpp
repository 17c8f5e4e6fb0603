// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatOrders.h"

#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "model/OrderText.h"

namespace wem {

namespace {

constexpr const char* kDislodged = "dislodged";

bool isWellFormed(const Game& game, const Order& order) {
    if (FindCountry(game, order.country) == 0 || (order.unitType != "F" && order.unitType != "A") ||
        FindProvince(game, order.location) == 0) {
        return false;
    }
    if (order.kind == "DISBAND") {
        return true;
    }
    return order.kind == "RETREAT" && FindProvince(game, order.location2) != 0;
}

// The last dislodged unit the order names; 0 for none.
int dislodgedUnitFor(const Game& game, const Order& order) {
    int found = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        if (game.units[u].status == kDislodged && OrderNamesUnit(order, game.units[u])) {
            found = u;
        }
    }
    return found;
}

Order disbandOrderFor(const Unit& unit, int unitIndex) {
    Order order;
    order.text = unitDescription(unit) + " disband";
    order.country = unit.country;
    order.unitType = unit.type;
    order.location = unit.location;
    order.kind = "DISBAND";
    order.result = "unordered";
    order.valid = true;
    order.unitIndex = unitIndex;
    return order;
}

bool matchOrdersToUnits(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        if (!order.valid) {
            continue;
        }
        order.unitIndex = dislodgedUnitFor(game, order);
        if (order.unitIndex == 0) {
            RejectOrder(order, "no such unit");
            if (!questions.askYesNo(continueQuestion(order.text, "no such unit."),
                                    Questions::Icon::Warning)) {
                return false;
            }
        }
    }
    return true;
}

bool disbandUnorderedUnits(Game& game, Questions& questions) {
    for (int u = 1; u <= game.units.count(); ++u) {
        Unit& unit = game.units[u];
        if (unit.status != kDislodged) {
            continue;
        }
        unit.orderIndex = LastOrderFor(game, unit);
        if (unit.orderIndex != 0) {
            continue;
        }
        game.orders.append(disbandOrderFor(unit, u));
        unit.orderIndex = game.orders.count();
        if (!questions.askYesNo(continueQuestion(unitDescription(unit) + " unordered."),
                                Questions::Icon::Warning)) {
            return false;
        }
    }
    return true;
}

} // namespace

void SplitRetreatOrders(Game& game) {
    for (Order& order : game.orders) {
        order.text = trimBlanks(order.text);
        FieldCutter cut(order.text);
        order.country = cut.takeUpTo(' ');
        order.unitType = cut.takeUpTo('(');
        order.location = cut.takeUpTo(')');
        order.kind = upperCase(cut.takeUpTo(' '));
        if (order.kind == "RETREAT") {
            order.location2 = cut.peekUpTo(' ');
        }
        order.result.clear();
        order.failed = false;
        order.valid = true;
    }
}

bool CheckRetreatSyntax(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        if (isWellFormed(game, order)) {
            continue;
        }
        RejectOrder(order, "syntax error");
        if (!questions.askYesNo(continueQuestion(order.text, "syntax error."),
                                Questions::Icon::Warning)) {
            return false;
        }
    }
    return true;
}

bool MatchRetreatUnits(Game& game, Questions& questions) {
    return matchOrdersToUnits(game, questions) && disbandUnorderedUnits(game, questions);
}

void CheckRetreatMoves(Game& game) {
    for (Order& order : game.orders) {
        if (!order.valid || order.kind != "RETREAT") {
            continue;
        }
        const std::string& type = game.units[order.unitIndex].type;
        if (!MayStand(game, type, order.location2) ||
            !IsAdjacent(game, type, order.location, order.location2)) {
            RejectOrder(order, "impossible move");
        }
        const Province& destination = game.provinces[FindProvince(game, order.location2)];
        if (destination.retreatOpen) {
            continue;
        }
        if (FindUnitAt(game, order.location2) != 0) {
            order.result = "occupied";
        } else {
            RejectOrder(order, "impossible (standoff)");
        }
    }
}

int countUnorderedDislodgedUnits(const Game& game) {
    int unordered = 0;
    for (int u = 1; u <= game.units.count(); ++u) {
        const Unit& unit = game.units[u];
        if (unit.status != kDislodged || LastOrderFor(game, unit) != 0) {
            continue;
        }
        // A second unit written exactly alike finds the disband added for the first one.
        bool sharesAnAddedOrder = false;
        for (int earlier = 1; earlier < u; ++earlier) {
            const Unit& other = game.units[earlier];
            sharesAnAddedOrder = sharesAnAddedOrder ||
                                 (other.status == kDislodged && other.country == unit.country &&
                                  other.type == unit.type && other.location == unit.location);
        }
        if (!sharesAnAddedOrder) {
            ++unordered;
        }
    }
    return unordered;
}

} // namespace wem
