// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/Resolve.h"

#include "explain/MovementRecorder.h"
#include "model/Lookups.h"
#include "orders/AdjudicateMoves.h"
#include "orders/CutSupport.h"
#include "orders/MoveResults.h"
#include "orders/OrderChecks.h"
#include "orders/OrderSyntax.h"
#include "orders/StandardAdjudicator.h"
#include "orders/UpdateCentreOwners.h"
#include "phases/PhaseCapacity.h"

#include <vector>

namespace wem {

namespace {

bool isMove(const Order& order) {
    return order.kind == "-";
}

// The list's lines plus a hold order for every unit no line names, as MatchOrderUnits
// will append them; counted on split copies, so nothing changes.
int ordersNeeded(const Game& game) {
    std::vector<Order> split;
    for (const std::string& line : game.orderList.lines()) {
        Order order;
        order.text = line;
        SplitOrder(order);
        split.push_back(std::move(order));
    }
    int needed = static_cast<int>(split.size());
    for (const Unit& unit : game.units) {
        bool named = false;
        for (const Order& order : split) {
            named = named || OrderNamesUnit(order, unit);
        }
        needed += named ? 0 : 1;
    }
    return needed;
}

bool ordersFitTable(const Game& game, Questions& questions) {
    if (game.orderList.count() + game.units.count() <= kMaxOrders) {
        return true; // a line per order and a hold per unit fit: no need to count exactly
    }
    return ordersFit(game.orderList.count(), "movement", questions) &&
           ordersFit(ordersNeeded(game), "movement", questions);
}

// A move into a sea province whose unit convoys.
bool attacksConvoyingFleet(const Game& game, const Order& order) {
    if (!isMove(order) || MayStand(game, "A", order.location2)) {
        return false;
    }
    const int target = FindUnitAt(game, order.location2);
    return target != 0 && game.units[target].orderIndex != 0 &&
           game.orders[game.units[target].orderIndex].kind == "C";
}

void cutSupportsOfDirectMoves(Game& game, MovementRecorder* recorder) {
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& order = game.orders[i];
        if (order.valid && isMove(order) && !order.convoyed) {
            CutSupport(game, i, recorder);
        }
    }
}

// A convoyed army cuts a support only when its convoy was not disrupted in run 1.
void cutSupportsOfConvoyedMoves(Game& game, MovementRecorder* recorder) {
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& order = game.orders[i];
        if (order.valid && !order.failed && isMove(order) && order.convoyed) {
            CutSupport(game, i, recorder);
        }
    }
}

void pendOnlyAttacksOnConvoys(Game& game) {
    for (Order& order : game.orders) {
        order.pending = false;
    }
    for (Order& order : game.orders) {
        if (attacksConvoyingFleet(game, order)) {
            order.pending = order.valid;
        }
    }
}

void pendAllButAttacksOnConvoys(Game& game) {
    for (Order& order : game.orders) {
        order.pending = order.valid;
    }
    for (Order& order : game.orders) {
        if (attacksConvoyingFleet(game, order)) {
            order.pending = false;
        }
    }
}

// The move of an army whose convoying fleet was dislodged fails. The chain of fleets is
// never tested, which the user is told.
void failDisruptedConvoys(Game& game, Questions& questions, MovementRecorder* recorder) {
    bool convoyOrdered = false;
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& order = game.orders[i];
        if (!order.valid || order.kind != "C") {
            continue;
        }
        convoyOrdered = true;
        if (game.units[order.unitIndex].status == "dislodged") {
            Order& convoyed = game.orders[order.link];
            convoyed.result = "convoy failed";
            convoyed.valid = false;
            convoyed.failed = true;
            if (recorder != nullptr) {
                recorder->convoyDisrupted(game, order.link, i);
            }
        }
    }
    if (convoyOrdered) {
        questions.tell("Convoys are not fully checked.", Questions::Icon::Information);
    }
}

// The destination of every valid move with strength closes to retreats, whether the move
// succeeded or not; units dislodged in a head-to-head or by an attack on a staying unit
// have no strength left.
std::vector<int> movesWithStrength(const Game& game, const ForceTable& force) {
    std::vector<int> moves;
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& order = game.orders[i];
        if (order.valid && isMove(order) && force[static_cast<std::size_t>(order.unitIndex)] > 0) {
            moves.push_back(i);
        }
    }
    return moves;
}

// Cuts supports, adjudicates in two runs and disrupts convoys between them; returns the
// moves whose destinations close to retreats.
std::vector<int> adjudicateByWemRules(Game& game, Questions& questions,
                                      MovementRecorder* recorder) {
    cutSupportsOfDirectMoves(game, recorder);
    pendOnlyAttacksOnConvoys(game);
    AdjudicateMoves(game, recorder);
    failDisruptedConvoys(game, questions, recorder);
    cutSupportsOfConvoyedMoves(game, recorder);
    pendAllButAttacksOnConvoys(game);
    return movesWithStrength(game, AdjudicateMoves(game, recorder));
}

void closeRetreats(Game& game, const std::vector<int>& closingMoves) {
    for (Province& province : game.provinces) {
        province.retreatOpen = true;
    }
    for (int i : closingMoves) {
        for (Province& province : game.provinces) {
            if (SameProvince(province.abbrev, game.orders[i].location2)) {
                province.retreatOpen = false;
            }
        }
    }
}

void chooseNextStage(Game& game) {
    game.stage = "adjustments";
    for (const Unit& unit : game.units) {
        if (unit.status == "dislodged") {
            game.stage = "retreats";
        }
    }
    if (game.stage != "adjustments") {
        return;
    }
    if (game.season == "Spring") {
        game.stage = "finished";
    } else {
        UpdateCentreOwners(game);
    }
}

// The season's start noted, then the form, unit and move checks of game.orders.
bool checkLoadedOrders(Game& game, Questions& questions, Rules rules) {
    RecordSeasonStart(game);
    SplitOrders(game);
    return CheckOrderSyntax(game, questions) && MatchOrderUnits(game, questions, rules) &&
           CheckOrderMoves(game, questions, rules);
}

// Adjudicates the checked orders, moves the units, writes the results and advances the
// Stage; the explanation, when given, receives why each order ended as it did.
bool carryOutMoves(Game& game, Questions& questions, Rules rules, SeasonExplanation* explanation) {
    MovementRecorder recorder;
    MovementRecorder* noting = explanation != nullptr ? &recorder : nullptr;
    std::vector<OrderExplanation> standard;
    const std::vector<int> closingMoves =
        rules == Rules::Standard
            ? AdjudicateByStandardRules(game, explanation != nullptr ? &standard : nullptr)
            : adjudicateByWemRules(game, questions, noting);
    ApplyMoves(game);
    if (explanation != nullptr) {
        explanation->rules = rules;
        explanation->orders =
            rules == Rules::Standard ? std::move(standard) : recorder.explain(game);
        TakeFinalResults(game, explanation->orders);
        SettleConvoys(explanation->orders);
    }
    closeRetreats(game, closingMoves);
    WriteMoveResults(game);
    game.orders.clear();
    game.orderList.clear();
    chooseNextStage(game);
    return true;
}

} // namespace

bool CheckMovementOrders(Game& game, Questions& questions, Rules rules) {
    if (!ordersFitTable(game, questions)) {
        return false;
    }
    loadOrderLines(game, game.orderList);
    return checkLoadedOrders(game, questions, rules);
}

bool Resolve(Game& game, Questions& questions, Rules rules, SeasonExplanation* explanation) {
    return CheckMovementOrders(game, questions, rules) &&
           carryOutMoves(game, questions, rules, explanation);
}

bool ResolveLoadedOrders(Game& game, Questions& questions, Rules rules,
                         SeasonExplanation* explanation) {
    return checkLoadedOrders(game, questions, rules) &&
           carryOutMoves(game, questions, rules, explanation);
}

} // namespace wem
