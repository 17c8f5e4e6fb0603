// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatResolution.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/UpdateCentreOwners.h"
#include "phases/PhaseCapacity.h"
#include "phases/RetreatOrders.h"

namespace wem {

namespace {

// A retreat into the province the attacker came from, or into one where a unit stands.
bool retreatIsVoid(const Game& game, const Order& order) {
    const std::string& destination = order.location2;
    if (SameProvince(game.units[order.unitIndex].dislodgedFrom, destination)) {
        return true;
    }
    for (const Unit& unit : game.units) {
        if (SameProvince(unit.location, destination)) {
            return true;
        }
    }
    return false;
}

// Under the WEM rules every valid retreat to the province bounces, a void one too; under
// the standard rules a void retreat bounces nothing.
bool retreatLoses(const Game& game, int index, Rules rules) {
    const Order& order = game.orders[index];
    if (retreatIsVoid(game, order)) {
        return true;
    }
    for (int k = 1; k <= game.orders.count(); ++k) {
        const Order& other = game.orders[k];
        if (k != index && other.kind == "RETREAT" && other.valid &&
            SameProvince(other.location2, order.location2) &&
            (rules == Rules::Wem || !retreatIsVoid(game, other))) {
            return true;
        }
    }
    return false;
}

// The last game-text line that names the unit from its third character; 0 for none.
int resultLineOf(const Game& game, const std::string& description) {
    int found = 0;
    for (int line = 1; line <= game.gameText.count(); ++line) {
        const std::string& text = game.gameText[line];
        if (text.size() >= 2 && text.compare(2, description.size(), description) == 0) {
            found = line;
        }
    }
    return found;
}

std::string retreatOutcome(const Order& order) {
    if (order.kind != "RETREAT") {
        return " disband";
    }
    std::string outcome = " retreat " + order.location2;
    if (order.failed) {
        outcome += " failed disband";
    }
    return outcome;
}

void startPending(Game& game) {
    for (Order& order : game.orders) {
        order.pending = order.valid;
    }
}

void advanceStage(Game& game) {
    if (game.season == "Spring") {
        game.stage = "finished";
        return;
    }
    game.stage = "adjustments";
    UpdateCentreOwners(game);
}

} // namespace

void CheckRetreatClashes(Game& game, Rules rules) {
    for (int i = 1; i <= game.orders.count(); ++i) {
        Order& order = game.orders[i];
        if (order.pending && order.valid && order.kind == "RETREAT" &&
            retreatLoses(game, i, rules)) {
            order.failed = true;
            order.pending = false;
        }
    }
}

void WriteRetreatText(Game& game) {
    for (const Order& order : game.orders) {
        if (!order.valid) {
            continue;
        }
        const std::string description = unitDescription(game.units[order.unitIndex]);
        int line = resultLineOf(game, description);
        if (line == 0) {
            game.gameText.append(description + " ! ");
            line = game.gameText.count();
        }
        game.gameText[line] += retreatOutcome(order);
    }
}

void CarryOutRetreats(Game& game) {
    for (const Order& order : game.orders) {
        if (order.valid && order.kind == "RETREAT" && !order.failed) {
            Unit& unit = game.units[order.unitIndex];
            unit.location = order.location2;
            unit.status.clear();
        }
    }
    for (int u = game.units.count(); u >= 1; --u) {
        if (game.units[u].status == "dislodged") {
            game.units.removeAt(u);
        }
    }
}

int countNewRetreatTextLines(const Game& game) {
    int added = 0;
    for (const Order& order : game.orders) {
        if (order.valid && resultLineOf(game, unitDescription(game.units[order.unitIndex])) == 0) {
            ++added;
        }
    }
    return added;
}

bool CheckRetreats(Game& game, Questions& questions, Rules rules) {
    if (!ordersFit(game.retreatList.count(), "retreat", questions)) {
        return false;
    }
    loadOrderLines(game, game.retreatList);
    SplitRetreatOrders(game);
    if (!ordersFit(game.orders.count() + countUnorderedDislodgedUnits(game), "retreat",
                   questions)) {
        return false;
    }
    if (!CheckRetreatSyntax(game, questions) || !MatchRetreatUnits(game, questions)) {
        return false;
    }
    CheckRetreatMoves(game);
    startPending(game);
    CheckRetreatClashes(game, rules);
    return true;
}

bool ResolveRetreats(Game& game, Questions& questions, Rules rules) {
    if (!CheckRetreats(game, questions, rules)) {
        return false;
    }
    if (!gameTextFits(game, countNewRetreatTextLines(game), questions)) {
        return false;
    }
    WriteRetreatText(game);
    CarryOutRetreats(game);
    game.orders.clear();
    advanceStage(game);
    game.retreatList.clear();
    return true;
}

} // namespace wem
