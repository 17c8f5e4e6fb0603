// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentResolution.h"

#include "model/Lookups.h"
#include "phases/AdjustmentOrders.h"
#include "phases/CivilDisorder.h"
#include "phases/PhaseCapacity.h"

namespace wem {

namespace {

Unit builtUnit(const Order& order) {
    Unit unit;
    unit.country = order.country;
    unit.type = order.unitType;
    unit.location = order.location;
    return unit;
}

// The heading and one line per order.
int adjustmentTextLines(int orders) {
    return 1 + orders;
}

// The civil disorder removals join the orders when the table and the game text have room
// for them.
bool addCivilDisorderRemovals(Game& game, Questions& questions) {
    const std::vector<Order> removals = CivilDisorderRemovals(game);
    const int orders = game.orders.count() + static_cast<int>(removals.size());
    if (!ordersFit(orders, "adjustment", questions) ||
        !gameTextFits(game, adjustmentTextLines(orders), questions)) {
        return false;
    }
    for (const Order& removal : removals) {
        game.orders.append(removal);
    }
    return true;
}

} // namespace

void WriteAdjustmentText(Game& game) {
    game.gameText.append("ADJUSTMENTS");
    for (const Order& order : game.orders) {
        if (order.valid) {
            game.gameText.append("  " + order.text +
                                 (order.result.empty() ? "" : "  " + order.result));
        } else {
            game.gameText.append("[ " + order.text + " ]  " + order.result);
        }
    }
}

void CarryOutAdjustments(Game& game, Questions& questions, Rules rules) {
    // The valid orders of the kind (every kind for none) in table order, until a build
    // finds the table full.
    const auto carryOut = [&](const char* kind) {
        for (const Order& order : game.orders) {
            if (!order.valid || (kind != nullptr && order.kind != kind)) {
                continue;
            }
            if (order.kind == "BUILD") {
                if (game.units.full()) {
                    questions.tell("Too many units", Questions::Icon::Critical);
                    return;
                }
                game.units.append(builtUnit(order));
            } else if (order.kind == "DISBAND") {
                const int unit = FindUnitAt(game, order.location);
                if (unit != 0) {
                    game.units.removeAt(unit);
                }
            }
        }
    };
    if (rules == Rules::Wem) {
        carryOut(nullptr);
        return;
    }
    carryOut("DISBAND");
    carryOut("BUILD");
}

bool CheckAdjustments(Game& game, Questions& questions, Rules rules) {
    if (!ordersFit(game.adjustmentList.count(), "adjustment", questions) ||
        !gameTextFits(game, adjustmentTextLines(game.adjustmentList.count()), questions)) {
        return false;
    }
    loadOrderLines(game, game.adjustmentList);
    SplitAdjustmentOrders(game);
    return CheckAdjustmentSyntax(game, questions) &&
           CheckBuildsAndDisbands(game, questions, rules) &&
           CheckAdjustmentCounts(game, questions, rules);
}

bool ResolveAdjustments(Game& game, Questions& questions, Rules rules) {
    if (!CheckAdjustments(game, questions, rules)) {
        return false;
    }
    if (rules == Rules::Standard && !addCivilDisorderRemovals(game, questions)) {
        return false;
    }
    WriteAdjustmentText(game);
    CarryOutAdjustments(game, questions, rules);
    game.orders.clear();
    game.stage = "finished";
    game.adjustmentList.clear();
    return true;
}

} // namespace wem
