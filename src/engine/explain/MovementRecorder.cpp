// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/MovementRecorder.h"

#include "model/Lookups.h"
#include "model/OrderRecords.h"

namespace wem {

namespace {

// Collects notes while moves are being decided and turns them into one explanation per order.
// startRun begins each run by listing every unit's supports; the note-taking methods then file
// what happened under the order's index, or under the unit's index for a dislodgement. explain
// hands the notes over, fills in orders that got none from the order's own flags, and links each
// defender to the moves that met it. SettleConvoys and TakeFinalResults then work on that finished
// list. Order and unit indices start at 1, so the tables have one slot more than there are
// entries.
OrderKind kindOf(const Order& order) {
    if (order.kind == "-") {
        return OrderKind::Move;
    }
    if (order.kind == "S") {
        return OrderKind::Support;
    }
    // Any other kind, an empty one included, counts as a hold.
    return order.kind == "C" ? OrderKind::Convoy : OrderKind::Hold;
}

// The valid supports whose linked order belongs to the unit, in table order.
std::vector<int> supportsOfUnit(const Game& game, int unit) {
    std::vector<int> supports;
    for (int k = 1; k <= game.orders.count(); ++k) {
        const Order& o = game.orders[k];
        // The link is tested against 0 before it is used as an index, so a support without a
        // linked order is passed over.
        if (o.valid && o.kind == "S" && o.link != 0 && game.orders[o.link].unitIndex == unit) {
            supports.push_back(k);
        }
    }
    return supports;
}

} // namespace

void SettleFailure(MoveExplanation& move) {
    int best = -1;
    for (std::size_t k = 0; k < move.opponents.size(); ++k) {
        // The strict comparison keeps the first of equals: strengths 2, 3, 3 give index 1. The
        // order in which opponents were added therefore decides ties.
        if (best < 0 || move.opponents[k].strength.value >
                            move.opponents[static_cast<std::size_t>(best)].strength.value) {
            best = static_cast<int>(k);
        }
    }
    move.decisive = best;
    // A dislodged unit's move fails for want of strength only if no opponent matches it. With
    // strength 0, an opponent of 0 still makes a standoff and one of 1 beats it.
    if (move.strength.dislodged &&
        (best < 0 ||
         move.opponents[static_cast<std::size_t>(best)].strength.value < move.strength.value)) {
        move.outcome = MoveOutcome::NoStrength;
        move.decisive = -1;
        return;
    }
    // With no opponents and a unit that was not dislodged, this is false and the outcome is a
    // standoff with decisive left at -1.
    const bool stronger =
        best >= 0 &&
        move.opponents[static_cast<std::size_t>(best)].strength.value > move.strength.value;
    move.outcome = stronger ? MoveOutcome::Beaten : MoveOutcome::Standoff;
}

OrderMention MentionOf(const Game& game, int order) {
    const Order& o = game.orders[order];
    return {order, o.text, o.unitType + "(" + o.location + ")"};
}

// Rebuilds the mentions only when the number of orders has changed; resizing m_noted keeps the
// notes already taken. Three orders give four slots.
void MovementRecorder::ensureSize(const Game& game) {
    const auto size = static_cast<std::size_t>(game.orders.count()) + 1;
    if (m_mentions.size() == size) {
        return;
    }
    m_noted.resize(size);
    m_mentions.assign(1, OrderMention{});
    for (int k = 1; k <= game.orders.count(); ++k) {
        m_mentions.push_back(MentionOf(game, k));
    }
}

// Must come before any strength is asked for, since only this fills m_supportsOf. Moves, cuts and
// disrupted convoys noted in an earlier run stay until they are overwritten; only the lost flags
// are cleared.
void MovementRecorder::startRun(const Game& game) {
    ensureSize(game);
    ++m_runs;
    m_supportsOf.assign(static_cast<std::size_t>(game.units.count()) + 1, {});
    for (int u = 1; u <= game.units.count(); ++u) {
        m_supportsOf[static_cast<std::size_t>(u)] = supportsOfUnit(game, u);
    }
    for (Noted& noted : m_noted) {
        noted.lost = false;
    }
}

// The value comes straight from the force table and is not added up from the supports. The list
// only names them, with a lost one marked as such; a value of 0 or less means the unit was
// dislodged.
Strength MovementRecorder::forceOf(const ForceTable& force, int unit) const {
    Strength strength;
    strength.value = force[static_cast<std::size_t>(unit)];
    strength.dislodged = strength.value <= 0;
    for (int k : m_supportsOf[static_cast<std::size_t>(unit)]) {
        const bool lost = m_noted[static_cast<std::size_t>(k)].lost;
        strength.supports.push_back(
            {mention(k), lost ? SupportUse::SupporterDislodged : SupportUse::Counted});
    }
    return strength;
}

// Counts 1 for the unit itself and 1 for each support whose own unit is not of the defender's
// country. With three supports, one of them from that country, the attack is 3, yet all three are
// listed.
Strength MovementRecorder::attackOf(const Game& game, int move, int target) const {
    Strength strength;
    strength.value = 1;
    const std::string& defender = game.units[target].country;
    for (int k : m_supportsOf[static_cast<std::size_t>(game.orders[move].unitIndex)]) {
        const bool counted = game.units[game.orders[k].unitIndex].country != defender;
        strength.value += counted ? 1 : 0;
        strength.supports.push_back(
            {mention(k), counted ? SupportUse::Counted : SupportUse::OwnCountryOfDefender});
    }
    return strength;
}

Opponent MovementRecorder::opponentOf(const Game& game, const ForceTable& force, int unit,
                                      Opposition role) const {
    const int order = game.units[unit].orderIndex;
    return {role, mention(order), forceOf(force, unit)};
}

// A later decision on the same move replaces the earlier note, so the last run's weighing is the
// one explained.
void MovementRecorder::decided(const Game& game, const ForceTable& force, int move,
                               const MoveWeighing& how, bool succeeded) {
    ensureSize(game);
    const Order& o = game.orders[move];
    MoveExplanation e;
    e.destination = o.location2;
    e.decidedFirst = m_runs == 1;
    e.strength = how.attack ? attackOf(game, move, how.target) : forceOf(force, o.unitIndex);
    // The unit in the destination goes in ahead of the competing moves, so SettleFailure names it
    // when strengths are equal.
    if (how.target != 0 && how.targetOpposes) {
        Opponent defender = opponentOf(game, force, how.target, how.targetRole);
        // A unit that failed to move away opposes with a plain strength of 1 and no supports,
        // whatever the force table holds for it.
        if (how.targetFailedMove) {
            defender.strength = Strength{1, {}, false, true};
        }
        e.opponents.push_back(defender);
    }
    for (int k = 1; k <= game.orders.count(); ++k) {
        const Order& other = game.orders[k];
        // Competing moves are matched by province, not by the exact text of the location.
        if (k != move && other.valid && other.kind == "-" &&
            SameProvince(other.location2, o.location2)) {
            e.opponents.push_back(
                {Opposition::OtherMove, mention(k), forceOf(force, other.unitIndex)});
        }
    }
    if (!succeeded) {
        SettleFailure(e);
    }
    m_noted[static_cast<std::size_t>(move)].move = std::move(e);
}

// A move settled before any strengths were weighed against it: its own force.
MoveExplanation MovementRecorder::settledWithoutWeighing(const Game& game, const ForceTable& force,
                                                         int move, MoveOutcome outcome) const {
    MoveExplanation e;
    e.outcome = outcome;
    e.destination = game.orders[move].location2;
    e.decidedFirst = m_runs == 1;
    e.strength = forceOf(force, game.orders[move].unitIndex);
    return e;
}

void MovementRecorder::ownUnit(const Game& game, const ForceTable& force, int move, int target,
                               Opposition role) {
    ensureSize(game);
    MoveExplanation e = settledWithoutWeighing(game, force, move, MoveOutcome::OwnUnit);
    e.opponents.push_back(opponentOf(game, force, target, role));
    // The target is the only opponent in the list, so index 0 is the decisive one.
    e.decisive = 0;
    m_noted[static_cast<std::size_t>(move)].move = std::move(e);
}

void MovementRecorder::inRing(const Game& game, const ForceTable& force, int move) {
    ensureSize(game);
    MoveExplanation e = settledWithoutWeighing(game, force, move, MoveOutcome::MovesInRing);
    m_noted[static_cast<std::size_t>(move)].move = std::move(e);
}

// Filed under the dislodged unit, not its order. It does not size the tables itself, so startRun
// must have run for these orders.
void MovementRecorder::dislodged(const Game& game, int move, int target, int against) {
    m_dislodged[static_cast<std::size_t>(target)] =
        Dislodgement{mention(move), attackOf(game, move, target), against};
}

// The support stays in its unit's list; the flag only changes how forceOf reports it, until the
// next startRun.
void MovementRecorder::supportLost(int support) {
    m_noted[static_cast<std::size_t>(support)].lost = true;
}

void MovementRecorder::cut(const Game& game, int support, int move) {
    ensureSize(game);
    m_noted[static_cast<std::size_t>(support)].cutBy = move;
}

void MovementRecorder::convoyDisrupted(const Game& game, int move, int convoy) {
    ensureSize(game);
    m_noted[static_cast<std::size_t>(move)].disruptedConvoy = convoy;
}

std::vector<OrderExplanation> MovementRecorder::explain(const Game& game) {
    // Moves the notes out, leaving m_noted empty. ensureSize looks only at the mentions, so it
    // would not give the slots back for the same number of orders.
    std::vector<Noted> noted = std::move(m_noted);
    noted.resize(static_cast<std::size_t>(game.orders.count()) + 1);
    std::vector<OrderExplanation> explained;
    for (int i = 1; i <= game.orders.count(); ++i) {
        const Order& o = game.orders[i];
        Noted& n = noted[static_cast<std::size_t>(i)];
        OrderExplanation e;
        e.order = MentionOf(game, i);
        e.kind = kindOf(o);
        e.failed = o.failed;
        e.result = o.result;
        if (const int unit = UnitOrderedBy(game, i); unit != 0) {
            e.dislodged = m_dislodged[static_cast<std::size_t>(unit)];
        }
        if (e.kind == OrderKind::Move) {
            // A move without a note was never weighed, so it is shown as rejected, or as a failed
            // convoy if a disrupted one was recorded for it.
            if (n.move) {
                e.move = std::move(n.move);
            } else {
                MoveExplanation move;
                move.destination = o.location2;
                move.outcome = MoveOutcome::Rejected;
                if (n.disruptedConvoy != 0) {
                    move.outcome = MoveOutcome::ConvoyFailed;
                    move.convoy = MentionOf(game, n.disruptedConvoy);
                    const int fleet = game.orders[n.disruptedConvoy].unitIndex;
                    // The fleet's own dislodgement names the move that broke the convoy; without
                    // one, disruptedBy stays unset.
                    if (const auto& by = m_dislodged[static_cast<std::size_t>(fleet)]) {
                        move.disruptedBy = by->by;
                    }
                }
                e.move = move;
            }
        } else if (e.kind == OrderKind::Support) {
            SupportExplanation support;
            support.outcome = SupportOutcome::Given;
            // For a supported move this is where the move goes, otherwise the place of the
            // supported unit.
            support.into = o.kind2 == "-" ? o.dest2 : o.location2;
            if (n.cutBy != 0) {
                support.outcome = SupportOutcome::Cut;
                support.cutBy = MentionOf(game, n.cutBy);
            } else if (!o.valid) {
                support.outcome = SupportOutcome::Rejected;
            }
            // Dislodgement is tested last and overrides the others. A support both cut and
            // dislodged reads as dislodged but keeps its cutBy.
            if (e.dislodged) {
                support.outcome = SupportOutcome::Dislodged;
            }
            if (o.link != 0 && support.outcome != SupportOutcome::Rejected) {
                support.supported = MentionOf(game, o.link);
            }
            e.support = support;
        } else if (e.kind == OrderKind::Convoy) {
            ConvoyExplanation convoy;
            convoy.outcome = !o.valid      ? ConvoyOutcome::Rejected
                             : e.dislodged ? ConvoyOutcome::Disrupted
                                           : ConvoyOutcome::Carries;
            if (o.link != 0 && o.valid) {
                convoy.convoyed = MentionOf(game, o.link);
            }
            e.convoy = convoy;
        }
        explained.push_back(std::move(e));
    }
    // Has to wait until the list is complete, because a move may point at an order that comes
    // later in it.
    NoteWhatUnitsHeldAgainst(explained);
    return explained;
}

void NoteWhatUnitsHeldAgainst(std::vector<OrderExplanation>& explained) {
    for (const OrderExplanation& e : explained) {
        if (!e.move) {
            continue;
        }
        for (const Opponent& opponent : e.move->opponents) {
            // Order lines start at 1 and the list at 0. A line of 0 wraps round to a huge index,
            // which the size check below rejects.
            const auto at = static_cast<std::size_t>(opponent.order.line) - 1;
            if (opponent.role == Opposition::Defender && at < explained.size()) {
                // The holding strength is taken from the first attacker in order sequence; later
                // ones are only added to attackedBy.
                if (explained[at].attackedBy.empty()) {
                    explained[at].holding = opponent.strength;
                }
                explained[at].attackedBy.push_back(e.order);
            }
        }
    }
}

void SettleConvoys(std::vector<OrderExplanation>& explained) {
    for (OrderExplanation& e : explained) {
        // Rejected and disrupted convoys already have their final outcome, and one without a
        // linked order has no move to follow.
        if (!e.convoy || e.convoy->outcome != ConvoyOutcome::Carries || !e.convoy->convoyed) {
            continue;
        }
        const auto at = static_cast<std::size_t>(e.convoy->convoyed->line) - 1;
        const OrderExplanation* carried = at < explained.size() ? &explained[at] : nullptr;
        if (carried == nullptr || !carried->move) {
            e.convoy->outcome = ConvoyOutcome::NotCarried;
            continue;
        }
        // The move arrived, so the outcome stays Carries.
        if (!carried->failed) {
            continue;
        }
        const MoveOutcome outcome = carried->move->outcome;
        // These failures come from the route or the order itself. Any other, such as a standoff or
        // a beaten move, means the convoy held and the move was weighed, giving MoveFailed.
        const bool byRoute = outcome == MoveOutcome::ConvoyFailed ||
                             outcome == MoveOutcome::Paradox || outcome == MoveOutcome::Rejected;
        e.convoy->outcome = byRoute ? ConvoyOutcome::NotCarried : ConvoyOutcome::MoveFailed;
    }
}

// Looks each order up again by its line, so the orders must still be in the game. Only the failed
// flag and the result word are refreshed; the reasons stay as explained.
void TakeFinalResults(const Game& game, std::vector<OrderExplanation>& explained) {
    for (OrderExplanation& e : explained) {
        const Order& order = game.orders[e.order.line];
        e.failed = order.failed;
        e.result = order.result;
    }
}

} // namespace wem
