// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/AdjudicateMoves.h"

#include "explain/MovementRecorder.h"
#include "model/Lookups.h"

#include <algorithm>

namespace wem {

namespace {

// The decisions are taken stage by stage: head-to-head fights, then moves against units
// that stay, then the rest in repeated passes, and what is left is a ring that moves.
class MoveAdjudicator {
public:
    MoveAdjudicator(Game& game, MovementRecorder* recorder) : m_game(game), m_recorder(recorder) {}

    ForceTable run() {
        countForces();
        repeatUntilSettled([this](int i) { return decideOppositeMove(i); });
        repeatUntilSettled([this](int i) { return decideMoveOnStayingUnit(i); });
        decideRemainingMoves();
        moveRings();
        return m_force;
    }

private:
    Order& order(int i) { return m_game.orders[i]; }
    Unit& unit(int u) { return m_game.units[u]; }
    Order& orderOfUnit(int u) { return order(unit(u).orderIndex); }
    int& force(int u) { return m_force[static_cast<std::size_t>(u)]; }

    bool isPendingMove(int i) {
        const Order& o = order(i);
        return o.pending && o.valid && o.kind == "-";
    }

    bool sameCountry(int i, int target) {
        return unit(order(i).unitIndex).country == unit(target).country;
    }

    void countForces() {
        if (m_recorder != nullptr) {
            m_recorder->startRun(m_game);
        }
        m_force.fill(0);
        for (int u = 1; u <= m_game.units.count(); ++u) {
            force(u) = 1;
        }
        for (const Order& o : m_game.orders) {
            if (o.valid && o.kind == "S" && o.link != 0 && order(o.link).unitIndex != 0) {
                ++force(order(o.link).unitIndex);
            }
        }
    }

    // The largest force of the other valid moves into the province of move i's destination.
    int bestOtherForce(int i) {
        int best = 0;
        for (int k = 1; k <= m_game.orders.count(); ++k) {
            const Order& o = order(k);
            if (k != i && o.valid && o.kind == "-" &&
                SameProvince(o.location2, order(i).location2)) {
                best = std::max(best, force(o.unitIndex));
            }
        }
        return best;
    }

    // 1 plus the valid supports of move i's unit given by units of another country than
    // the target's.
    int attackStrength(int i, int target) {
        int strength = 1;
        for (const Order& o : m_game.orders) {
            if (o.valid && o.kind == "S" && o.link != 0 &&
                order(o.link).unitIndex == order(i).unitIndex &&
                unit(o.unitIndex).country != unit(target).country) {
                ++strength;
            }
        }
        return strength;
    }

    void fail(int i) {
        order(i).failed = true;
        order(i).pending = false;
    }

    void succeed(int i) { order(i).pending = false; }

    // Decides move i on its strength against the defence, telling the recorder how it was
    // weighed.
    bool decide(int i, int strength, int defence, const MoveWeighing& how) {
        const bool succeeded = strength > defence;
        if (succeeded) {
            succeed(i);
        } else {
            fail(i);
        }
        if (m_recorder != nullptr) {
            m_recorder->decided(m_game, m_force, i, how, succeeded);
        }
        return succeeded;
    }

    void failOnOwnUnit(int i, int target, Opposition role) {
        fail(i);
        if (m_recorder != nullptr) {
            m_recorder->ownUnit(m_game, m_force, i, target, role);
        }
    }

    void dislodge(int i, int target, int defence) {
        if (m_recorder != nullptr) {
            m_recorder->dislodged(m_game, i, target, defence);
        }
        unit(target).status = "dislodged";
        unit(target).dislodgedFrom = order(i).location;
        orderOfUnit(target).failed = true;
    }

    // Passes over the pending moves until a pass decides nothing.
    template <class Decide> void repeatUntilSettled(Decide decide) {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = 1; i <= m_game.orders.count(); ++i) {
                if (isPendingMove(i) && decide(i)) {
                    changed = true;
                }
            }
        }
    }

    bool staysPut(const Order& o) { return o.kind != "-" || o.failed; }

    // Step 1: a move against a unit moving the other way, neither of them convoyed.
    bool decideOppositeMove(int i) {
        int target = 0;
        bool opposite = false;
        for (int u = 1; u <= m_game.units.count(); ++u) {
            if (!SameProvince(unit(u).location, order(i).location2)) {
                continue;
            }
            const Order& k = orderOfUnit(u);
            if (staysPut(k)) {
                target = u;
                opposite = false;
            }
            if (k.valid && k.kind == "-" && SameProvince(k.location2, order(i).location) &&
                !k.convoyed && !order(i).convoyed) {
                target = u;
                opposite = true;
            }
        }
        if (!opposite) {
            return false;
        }
        if (sameCountry(i, target)) {
            failOnOwnUnit(i, target, Opposition::HeadToHead);
            return true;
        }
        const int defence = std::max(force(target), bestOtherForce(i));
        if (decide(i, attackStrength(i, target), defence,
                   {target, Opposition::HeadToHead, true, true, false})) {
            dislodge(i, target, defence);
            force(target) = 0;
        }
        return true;
    }

    // Step 2: a move against a unit that stays (it holds, supports, convoys or failed).
    bool decideMoveOnStayingUnit(int i) {
        int target = 0;
        for (int u = 1; u <= m_game.units.count(); ++u) {
            if (SameProvince(unit(u).location, order(i).location2) && staysPut(orderOfUnit(u))) {
                target = u;
            }
        }
        if (target == 0) {
            return false;
        }
        if (sameCountry(i, target)) {
            failOnOwnUnit(i, target, Opposition::Defender);
            return true;
        }
        const Order& held = orderOfUnit(target);
        // A unit whose own move failed defends without the supports of that move.
        const bool failedMove = held.valid && held.kind == "-" && held.failed && !held.pending;
        const int defence = std::max(failedMove ? 1 : force(target), bestOtherForce(i));
        if (!decide(i, attackStrength(i, target), defence,
                    {target, Opposition::Defender, true, true, failedMove})) {
            return true;
        }
        dislodge(i, target, defence);
        force(target) = 0;
        // A supporter dislodged from the province it supports into loses its support,
        // which that attack alone does not cut.
        if (held.valid && held.kind == "S" && held.kind2 == "-" &&
            SameProvince(held.dest2, order(i).location)) {
            --force(order(held.link).unitIndex);
            if (m_recorder != nullptr) {
                m_recorder->supportLost(unit(target).orderIndex);
            }
        }
        return true;
    }

    // Step 3, one move: the unit in the destination leaves, is still trying to, or stays.
    void decideRemainingMove(int i) {
        const int target = FindUnitAt(m_game, order(i).location2);
        const int mover = order(i).unitIndex;
        if (target == 0) {
            decide(i, force(mover), bestOtherForce(i), {});
            return;
        }
        const Order& held = orderOfUnit(target);
        if (held.pending) {
            if (force(mover) <= bestOtherForce(i)) {
                decide(i, force(mover), bestOtherForce(i), {target, Opposition::Leaving});
            }
            return;
        }
        if (!held.failed) {
            decide(i, force(mover), bestOtherForce(i), {target, Opposition::Leaving});
            return;
        }
        if (sameCountry(i, target)) {
            failOnOwnUnit(i, target, Opposition::Defender);
            return;
        }
        const int defence = std::max(1, bestOtherForce(i));
        if (decide(i, attackStrength(i, target), defence,
                   {target, Opposition::Defender, true, true, true})) {
            dislodge(i, target, defence);
        }
    }

    // Passes while the previous one had a pending move, at most OrderCount + 1 of them.
    void decideRemainingMoves() {
        bool changed = true;
        for (int pass = 0; changed && pass <= m_game.orders.count(); ++pass) {
            changed = false;
            for (int i = 1; i <= m_game.orders.count(); ++i) {
                if (isPendingMove(i)) {
                    changed = true;
                    decideRemainingMove(i);
                }
            }
        }
    }

    // Step 4: what is still pending are units moving into each other's provinces.
    void moveRings() {
        for (int i = 1; i <= m_game.orders.count(); ++i) {
            if (isPendingMove(i)) {
                succeed(i);
                if (m_recorder != nullptr) {
                    m_recorder->inRing(m_game, m_force, i);
                }
            }
        }
    }

    Game& m_game;
    MovementRecorder* m_recorder;
    ForceTable m_force{};
};

} // namespace

ForceTable AdjudicateMoves(Game& game, MovementRecorder* recorder) {
    return MoveAdjudicator(game, recorder).run();
}

} // namespace wem
