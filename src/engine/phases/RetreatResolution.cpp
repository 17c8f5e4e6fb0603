// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatResolution.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/UpdateCentreOwners.h"
#include "phases/PhaseCapacity.h"
#include "phases/RetreatOrders.h"

namespace wem {

namespace {

struct RetreatClash {
    RetreatOutcome outcome = RetreatOutcome::Retreats;
    std::vector<std::string> with; // the unit standing there, or the other retreats
};

// A retreat into the province the attacker came from, or into one where a unit stands.
RetreatClash voidRetreat(const Game& game, const Order& order) {
    const std::string& destination = order.location2;
    if (SameProvince(game.units[order.unitIndex].dislodgedFrom, destination)) {
        return {RetreatOutcome::AttackerOrigin, {}};
    }
    for (const Unit& unit : game.units) {
        if (SameProvince(unit.location, destination)) {
            return {RetreatOutcome::Occupied, {unitDescription(unit)}};
        }
    }
    return {};
}

bool retreatIsVoid(const Game& game, const Order& order) {
    return voidRetreat(game, order).outcome != RetreatOutcome::Retreats;
}

// Under the WEM rules every valid retreat to the province bounces, a void one too; under
// the standard rules a void retreat bounces nothing.
RetreatClash retreatClash(const Game& game, int index, Rules rules) {
    const Order& order = game.orders[index];
    if (RetreatClash clash = voidRetreat(game, order); clash.outcome != RetreatOutcome::Retreats) {
        return clash;
    }
    RetreatClash clash;
    for (int k = 1; k <= game.orders.count(); ++k) {
        const Order& other = game.orders[k];
        if (k != index && other.kind == "RETREAT" && other.valid &&
            SameProvince(other.location2, order.location2) &&
            (rules == Rules::Wem || !retreatIsVoid(game, other))) {
            clash.outcome = RetreatOutcome::Standoff;
            clash.with.push_back(unitDescription(game.units[other.unitIndex]));
        }
    }
    return clash;
}

RetreatExplanation explainedRetreat(const Game& game, const Order& order, RetreatClash clash) {
    RetreatExplanation e;
    e.unit = unitDescription(game.units[order.unitIndex]);
    if (order.kind != "RETREAT") {
        return e;
    }
    e.destination = order.location2;
    e.outcome = clash.outcome;
    e.with = std::move(clash.with);
    return e;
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

// CheckRetreats, with every valid order's outcome appended to `explained` when given.
bool checkRetreats(Game& game, Questions& questions, Rules rules,
                   std::vector<RetreatExplanation>* explained) {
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
    CheckRetreatClashes(game, rules, explained);
    return true;
}

} // namespace

void CheckRetreatClashes(Game& game, Rules rules, std::vector<RetreatExplanation>* explained) {
    for (int i = 1; i <= game.orders.count(); ++i) {
        Order& order = game.orders[i];
        RetreatClash clash;
        if (order.pending && order.valid && order.kind == "RETREAT") {
            clash = retreatClash(game, i, rules);
        }
        if (clash.outcome != RetreatOutcome::Retreats) {
            order.failed = true;
            order.pending = false;
        }
        if (explained != nullptr && order.valid) {
            explained->push_back(explainedRetreat(game, order, std::move(clash)));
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
    return checkRetreats(game, questions, rules, nullptr);
}

bool ResolveRetreats(Game& game, Questions& questions, Rules rules,
                     SeasonExplanation* explanation) {
    std::vector<RetreatExplanation> explained;
    if (!checkRetreats(game, questions, rules, explanation != nullptr ? &explained : nullptr)) {
        return false;
    }
    if (!gameTextFits(game, countNewRetreatTextLines(game), questions)) {
        return false;
    }
    WriteRetreatText(game);
    if (explanation != nullptr) {
        explanation->retreats = std::move(explained);
    }
    CarryOutRetreats(game);
    game.orders.clear();
    advanceStage(game);
    game.retreatList.clear();
    return true;
}

} // namespace wem
