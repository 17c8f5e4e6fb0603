// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/AdjudicateMoves.h"

#include "model/Lookups.h"

#include <algorithm>

namespace wem {

namespace {

// The decisions are taken stage by stage: head-to-head fights, then moves against units
// that stay, then the rest in repeated passes, and what is left is a ring that moves.
class MoveAdjudicator {
public:
    explicit MoveAdjudicator(Game& game) : m_game(game) {}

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

    void dislodge(int i, int target) {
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
            fail(i);
            return true;
        }
        const int defence = std::max(force(target), bestOtherForce(i));
        if (attackStrength(i, target) <= defence) {
            fail(i);
        } else {
            succeed(i);
            dislodge(i, target);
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
            fail(i);
            return true;
        }
        const Order& held = orderOfUnit(target);
        // A unit whose own move failed defends without the supports of that move.
        int defence = force(target);
        if (held.valid && held.kind == "-" && held.failed && !held.pending) {
            defence = 1;
        }
        defence = std::max(defence, bestOtherForce(i));
        if (attackStrength(i, target) <= defence) {
            fail(i);
            return true;
        }
        succeed(i);
        dislodge(i, target);
        force(target) = 0;
        // A supporter dislodged from the province it supports into loses its support,
        // which that attack alone does not cut.
        if (held.valid && held.kind == "S" && held.kind2 == "-" &&
            SameProvince(held.dest2, order(i).location)) {
            --force(order(held.link).unitIndex);
        }
        return true;
    }

    // Step 3, one move: the unit in the destination leaves, is still trying to, or stays.
    void decideRemainingMove(int i) {
        const int target = FindUnitAt(m_game, order(i).location2);
        const int mover = order(i).unitIndex;
        if (target == 0) {
            decideOnForce(i, force(mover), bestOtherForce(i));
            return;
        }
        const Order& held = orderOfUnit(target);
        if (held.pending) {
            if (force(mover) <= bestOtherForce(i)) {
                fail(i);
            }
            return;
        }
        if (!held.failed) {
            decideOnForce(i, force(mover), bestOtherForce(i));
            return;
        }
        if (sameCountry(i, target)) {
            fail(i);
            return;
        }
        const int defence = std::max(1, bestOtherForce(i));
        if (attackStrength(i, target) <= defence) {
            fail(i);
        } else {
            succeed(i);
            dislodge(i, target);
        }
    }

    void decideOnForce(int i, int strength, int defence) {
        if (strength <= defence) {
            fail(i);
        } else {
            succeed(i);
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
            }
        }
    }

    Game& m_game;
    ForceTable m_force{};
};

} // namespace

ForceTable AdjudicateMoves(Game& game) {
    return MoveAdjudicator(game).run();
}

} // namespace wem
