// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/StandardAdjudicator.h"

#include "explain/MovementRecorder.h"
#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "orders/ConvoyMap.h"
#include "orders/OrderSyntax.h"
#include "orders/StandardOrderChecks.h"

#include <algorithm>
#include <climits>
#include <string>

namespace wem {

namespace {

enum class Kind { Hold, Move, Support, Convoy };

// A unit and what it does this season. Units whose order the checks rejected hold.
struct Piece {
    Kind kind = Kind::Hold;
    int province = 0;          // where the unit stands
    int dest = 0;              // move: where it goes; support: the province supported into
    int target = 0;            // support, convoy: the unit supported or convoyed
    bool viaConvoy = false;    // move: the army takes the convoy route
    std::vector<int> supports; // units whose supports are tied to this unit's order
    std::vector<int> convoys;  // move: fleets whose convoys are tied to it
};

// The decision of each unit's order (success of a move, support or convoy), found by
// guessing and checking: a decision reached again while it is being made is a ring, and
// its outcome is taken from the guess until the ring is settled.
class StandardAdjudicator {
public:
    explicit StandardAdjudicator(Game& game) : m_game(game), m_convoys(game) { readOrders(); }

    std::vector<int> run(std::vector<OrderExplanation>* explained) {
        for (int u = 1; u < static_cast<int>(m_pieces.size()); ++u) {
            if (piece(u).kind != Kind::Hold) {
                resolve(u);
            }
        }
        writeOutcomes();
        if (explained != nullptr) {
            *explained = explain();
        }
        return closingMoves();
    }

private:
    struct Decision {
        bool resolved = false;
        bool visited = false;
        bool inRing = false;
        bool value = false;
        int ringPlace = 0;
    };

    Piece& piece(int u) { return m_pieces[static_cast<std::size_t>(u)]; }
    Decision& decision(int u) { return m_decisions[static_cast<std::size_t>(u)]; }
    const std::string& country(int u) const { return m_game.units[u].country; }
    Order& orderOf(int u) { return m_game.orders[m_game.units[u].orderIndex]; }
    const std::vector<int>& movesInto(int province) {
        return m_movesInto[static_cast<std::size_t>(province)];
    }
    int unitIn(int province) const { return m_unitIn[static_cast<std::size_t>(province)]; }

    void readOrders() {
        const int units = m_game.units.count();
        m_pieces.assign(static_cast<std::size_t>(units) + 1, Piece{});
        m_decisions.assign(static_cast<std::size_t>(units) + 1, Decision{});
        m_unitIn.assign(static_cast<std::size_t>(m_game.provinces.count()) + 1, 0);
        m_movesInto.assign(static_cast<std::size_t>(m_game.provinces.count()) + 1, {});
        for (int u = 1; u <= units; ++u) {
            piece(u).province = ProvinceIndexOf(m_game, m_game.units[u].location);
            m_unitIn[static_cast<std::size_t>(piece(u).province)] = u;
        }
        for (int u = 1; u <= units; ++u) {
            readOrder(u);
        }
        for (int u = 1; u <= units; ++u) {
            if (piece(u).kind == Kind::Move) {
                piece(u).viaConvoy = takesConvoy(u);
                m_movesInto[static_cast<std::size_t>(piece(u).dest)].push_back(u);
            }
        }
    }

    void readOrder(int u) {
        const Order& order = orderOf(u);
        Piece& p = piece(u);
        if (!order.valid) {
            return;
        }
        if (order.kind == "-") {
            p.kind = Kind::Move;
            p.dest = ProvinceIndexOf(m_game, order.location2);
        } else if ((order.kind == "S" || order.kind == "C") && order.link != 0) {
            p.kind = order.kind == "S" ? Kind::Support : Kind::Convoy;
            p.target = m_game.orders[order.link].unitIndex;
            const bool holds = order.kind == "S" && order.kind2 == "HOLD";
            p.dest = ProvinceIndexOf(m_game, holds ? order.location2 : order.dest2);
            auto& tied =
                p.kind == Kind::Support ? piece(p.target).supports : piece(p.target).convoys;
            tied.push_back(u);
        }
    }

    // An army convoyed to a province it could walk to takes the convoy when its line says
    // "via convoy" (then by any fleets, and only by convoy) or when a fleet of its own
    // country convoys it: foreign fleets cannot take it away against its will.
    bool takesConvoy(int u) {
        const Order& order = orderOf(u);
        if (m_game.units[u].type != "A") {
            return false;
        }
        if (SaysViaConvoy(order) || !IsAdjacent(m_game, "A", order.location, order.location2)) {
            return true;
        }
        const auto& fleets = piece(u).convoys;
        return std::any_of(fleets.begin(), fleets.end(),
                           [&](int fleet) { return country(fleet) == country(u); });
    }

    bool resolve(int u) {
        Decision& d = decision(u);
        if (d.resolved) {
            return d.value;
        }
        if (d.inRing) {
            noteGuessRead(u);
            return d.value;
        }
        if (d.visited) {
            joinRing(u);
            ++m_ringHits;
            noteGuessRead(u);
            return d.value;
        }
        d.visited = true;
        const std::size_t ringStart = m_ring.size();
        const bool outerGuessed = m_guessed;
        const int outerHits = m_ringHits;
        const int outerLowest = m_lowestRead;
        m_guessed = false;
        m_lowestRead = INT_MAX;
        d.value = false;
        const bool first = adjudicate(u);
        if (!m_guessed) {
            m_guessed = outerGuessed;
            m_lowestRead = outerLowest;
            return settle(u, first);
        }
        if (decision(u).inRing) {
            --m_ringHits;
        }
        const bool ancestor =
            m_ringHits == outerHits && m_lowestRead >= static_cast<int>(ringStart);
        if (ancestor) {
            return resolveRing(u, first, ringStart, outerGuessed, outerHits, outerLowest);
        }
        // Part of a ring that started further up: remember the outcome of this guess.
        if (!decision(u).inRing) {
            joinRing(u);
        }
        decision(u).value = first;
        decision(u).visited = false;
        m_lowestRead = std::min(m_lowestRead, outerLowest);
        return first;
    }

    // u started the ring it found: the other guess decides whether the ring has one
    // outcome; if it has none or two, the backup rules settle it.
    bool resolveRing(int u, bool first, std::size_t ringStart, bool outerGuessed, int outerHits,
                     int outerLowest) {
        forgetRing(ringStart);
        decision(u).value = true;
        m_lowestRead = INT_MAX;
        const bool second = adjudicate(u);
        const std::vector<int> ring(m_ring.begin() + static_cast<std::ptrdiff_t>(ringStart),
                                    m_ring.end());
        forgetRing(ringStart);
        m_ringHits = outerHits;
        m_guessed = outerGuessed;
        m_lowestRead = outerLowest;
        if (first == second) {
            return settle(u, first);
        }
        applyBackupRules(ring);
        decision(u).visited = false;
        return resolve(u);
    }

    bool settle(int u, bool value) {
        Decision& d = decision(u);
        d.resolved = true;
        d.value = value;
        d.visited = false;
        return value;
    }

    void joinRing(int u) {
        decision(u).inRing = true;
        decision(u).ringPlace = static_cast<int>(m_ring.size());
        m_ring.push_back(u);
    }

    void noteGuessRead(int u) {
        m_guessed = true;
        m_lowestRead = std::min(m_lowestRead, decision(u).ringPlace);
    }

    void forgetRing(std::size_t from) {
        for (std::size_t i = from; i < m_ring.size(); ++i) {
            decision(m_ring[i]).inRing = false;
        }
        m_ring.resize(from);
    }

    // In a ring with convoys the convoys fail; a ring of moves alone moves. Anything else
    // (which these rules never build) fails, so that the ring is always settled.
    void applyBackupRules(const std::vector<int>& ring) {
        const auto has = [&](Kind kind) {
            return std::any_of(ring.begin(), ring.end(),
                               [&](int u) { return piece(u).kind == kind; });
        };
        const bool convoys = has(Kind::Convoy);
        const bool moves = has(Kind::Move);
        for (int u : ring) {
            if (convoys && piece(u).kind == Kind::Convoy) {
                settle(u, false);
                m_settledByRule.push_back(u);
            } else if (!convoys && moves && piece(u).kind == Kind::Move) {
                settle(u, true);
                m_settledByRule.push_back(u);
            } else if (!convoys && !moves) {
                settle(u, false);
            }
        }
    }

    bool adjudicate(int u) {
        switch (piece(u).kind) {
        case Kind::Move:
            return adjudicateMove(u);
        case Kind::Support:
            return adjudicateSupport(u);
        case Kind::Convoy:
            return adjudicateConvoy(u);
        case Kind::Hold:
            break;
        }
        return true;
    }

    // The unit in the destination moving the other way over land: a head-to-head fight.
    int opponent(int u) {
        const Piece& m = piece(u);
        if (m.kind != Kind::Move || m.viaConvoy) {
            return 0;
        }
        const int t = unitIn(m.dest);
        if (t == 0 || piece(t).kind != Kind::Move || piece(t).viaConvoy ||
            piece(t).dest != m.province) {
            return 0;
        }
        return t;
    }

    bool path(int u) {
        if (!piece(u).viaConvoy) {
            return true;
        }
        const auto& fleets = piece(u).convoys;
        return m_convoys.routeExists(piece(u).province, piece(u).dest, [&](int fleet) {
            return std::find(fleets.begin(), fleets.end(), fleet) != fleets.end() && resolve(fleet);
        });
    }

    // The supports of u's order that hold, not counting those given by `exceptCountry`.
    int supportsGiven(int u, const std::string* exceptCountry) {
        int given = 0;
        for (int s : piece(u).supports) {
            if ((exceptCountry == nullptr || country(s) != *exceptCountry) && resolve(s)) {
                ++given;
            }
        }
        return given;
    }

    int attackStrength(int u) {
        if (!path(u)) {
            return 0;
        }
        const int t = unitIn(piece(u).dest);
        if (t == 0 || (opponent(u) == 0 && piece(t).kind == Kind::Move && resolve(t))) {
            return 1 + supportsGiven(u, nullptr);
        }
        if (country(t) == country(u)) {
            return 0; // no unit dislodges one of its own country
        }
        return 1 + supportsGiven(u, &country(t));
    }

    int holdStrength(int province) {
        const int t = unitIn(province);
        if (t == 0) {
            return 0;
        }
        if (piece(t).kind == Kind::Move) {
            return resolve(t) ? 0 : 1;
        }
        return 1 + supportsGiven(t, nullptr);
    }

    int defendStrength(int u) { return 1 + supportsGiven(u, nullptr); }

    int preventStrength(int u) {
        if (!path(u)) {
            return 0;
        }
        const int t = opponent(u);
        if (t != 0 && resolve(t)) {
            return 0;
        }
        return 1 + supportsGiven(u, nullptr);
    }

    bool adjudicateMove(int u) {
        const int attack = attackStrength(u);
        if (attack == 0) {
            return false;
        }
        const int t = opponent(u);
        if (attack <= (t != 0 ? defendStrength(t) : holdStrength(piece(u).dest))) {
            return false;
        }
        for (int other : movesInto(piece(u).dest)) {
            if (other != u && attack <= preventStrength(other)) {
                return false;
            }
        }
        return true;
    }

    // A support is cut by an attack of another country, unless that attack comes from the
    // province the support is given into and does not dislodge the supporter; a convoyed
    // attack cuts only when its convoy route holds.
    bool adjudicateSupport(int u) {
        const Piece& s = piece(u);
        const auto& attacks = movesInto(s.province);
        const auto cuts = [&](int k, bool convoyed) {
            return country(k) != country(u) && piece(k).province != s.dest &&
                   piece(k).viaConvoy == convoyed;
        };
        for (int k : attacks) {
            if (cuts(k, false)) {
                return false;
            }
        }
        for (int k : attacks) {
            if (cuts(k, true) && path(k)) {
                return false;
            }
        }
        for (int k : attacks) {
            if (piece(k).province == s.dest && resolve(k)) {
                return false;
            }
        }
        return true;
    }

    // A convoy holds while its fleet is not dislodged. The attacks are judged here
    // directly, not through their own decisions, so that a convoy paradox forms a ring of
    // the convoy and the supports alone.
    bool adjudicateConvoy(int u) {
        for (int k : movesInto(piece(u).province)) {
            if (adjudicateMove(k)) {
                return false;
            }
        }
        return true;
    }

    // The move that succeeded into u's province while u stayed; 0 for none.
    int dislodger(int u) {
        if (piece(u).kind == Kind::Move && resolve(u)) {
            return 0;
        }
        for (int k : movesInto(piece(u).province)) {
            if (resolve(k)) {
                return k;
            }
        }
        return 0;
    }

    void writeOutcomes() {
        const int units = m_game.units.count();
        RejectSupersededOrders(m_game);
        for (int u = 1; u <= units; ++u) {
            writeOutcome(u);
        }
        for (int u = 1; u <= units; ++u) {
            const int k = dislodger(u);
            if (k != 0) {
                markDislodged(u, k);
            }
        }
    }

    void writeOutcome(int u) {
        Order& order = orderOf(u);
        switch (piece(u).kind) {
        case Kind::Move:
            if (!path(u)) {
                RejectOrder(order, "convoy failed");
            } else if (!resolve(u)) {
                order.failed = true;
            }
            break;
        case Kind::Support:
            if (!resolve(u)) {
                RejectOrder(order, "cut");
            }
            break;
        case Kind::Convoy:
            if (!resolve(u)) {
                order.result = "convoy failed";
                order.failed = true;
            }
            break;
        case Kind::Hold:
            break;
        }
    }

    // A unit dislodged by an army convoyed from a province it could retreat to may retreat
    // there, so no origin is noted for it.
    void markDislodged(int u, int by) {
        Unit& unit = m_game.units[u];
        const std::string& origin = m_game.units[by].location;
        unit.status = "dislodged";
        unit.dislodgedFrom =
            piece(by).viaConvoy && CanReachProvince(m_game, u, origin) ? "" : origin;
        orderOf(u).failed = true;
    }

    // The reasons, read from the decisions once they are all taken: the strengths are
    // counted again by the same rules, which now only read settled decisions.
    std::vector<OrderExplanation> explain() {
        std::vector<OrderExplanation> explained;
        for (int i = 1; i <= m_game.orders.count(); ++i) {
            explained.push_back(explainOrder(i));
        }
        NoteWhatUnitsHeldAgainst(explained);
        return explained;
    }

    bool settledByRule(int u) const {
        return std::find(m_settledByRule.begin(), m_settledByRule.end(), u) !=
               m_settledByRule.end();
    }

    OrderMention mentionOf(int u) { return MentionOf(m_game, m_game.units[u].orderIndex); }

    std::vector<int> movesIntoByLine(int province) { return byLine(movesInto(province)); }

    // The units in the order of their lines, so that the reasons name them as the game
    // text does, whatever the order of the units.
    std::vector<int> byLine(std::vector<int> units) {
        std::sort(units.begin(), units.end(), [&](int a, int b) {
            return m_game.units[a].orderIndex < m_game.units[b].orderIndex;
        });
        return units;
    }

    // The supports of u's order that hold, those of `exceptCountry` shown as not counted.
    Strength supportedStrength(int u, const std::string* exceptCountry) {
        Strength strength;
        strength.value = 1;
        for (int s : byLine(piece(u).supports)) {
            if (!resolve(s)) {
                continue;
            }
            const bool counted = exceptCountry == nullptr || country(s) != *exceptCountry;
            strength.value += counted ? 1 : 0;
            strength.supports.push_back(
                {mentionOf(s), counted ? SupportUse::Counted : SupportUse::OwnCountryOfDefender});
        }
        return strength;
    }

    Strength attackOf(int u) {
        const int t = unitIn(piece(u).dest);
        const bool stays =
            t != 0 && !(opponent(u) == 0 && piece(t).kind == Kind::Move && resolve(t));
        return supportedStrength(u, stays ? &country(t) : nullptr);
    }

    // Every strength the move had to beat: the unit in its destination (defending in a
    // head-to-head fight, else holding unless it left) and every other move there that can
    // reach it.
    std::vector<Opponent> opponentsOf(int u) {
        std::vector<Opponent> opponents;
        const int t = unitIn(piece(u).dest);
        if (const int h = opponent(u); h != 0) {
            opponents.push_back(
                {Opposition::HeadToHead, mentionOf(h), supportedStrength(h, nullptr)});
        } else if (t != 0 && piece(t).kind == Kind::Move) {
            if (!resolve(t)) {
                opponents.push_back(
                    {Opposition::Defender, mentionOf(t), Strength{1, {}, false, true}});
            }
        } else if (t != 0) {
            opponents.push_back(
                {Opposition::Defender, mentionOf(t), supportedStrength(t, nullptr)});
        }
        for (int other : movesIntoByLine(piece(u).dest)) {
            if (other == u || !path(other)) {
                continue;
            }
            const int h = opponent(other);
            Strength prevent = supportedStrength(other, nullptr);
            if (h != 0 && resolve(h)) {
                prevent = Strength{0, {}, true, false};
            }
            opponents.push_back({Opposition::OtherMove, mentionOf(other), prevent});
        }
        return opponents;
    }

    MoveExplanation explainMove(int u) {
        MoveExplanation move;
        move.destination = orderOf(u).location2;
        if (!path(u)) {
            const auto& fleets = piece(u).convoys;
            const bool paradox = std::any_of(fleets.begin(), fleets.end(),
                                             [&](int fleet) { return settledByRule(fleet); });
            move.outcome = paradox ? MoveOutcome::Paradox : MoveOutcome::ConvoyFailed;
            // The first of its convoying fleets that was dislodged names the disruption.
            for (int fleet : byLine(fleets)) {
                if (const int by = dislodger(fleet); by != 0 && !paradox) {
                    move.convoy = mentionOf(fleet);
                    move.disruptedBy = mentionOf(by);
                    break;
                }
            }
            return move;
        }
        move.strength = attackOf(u);
        move.opponents = opponentsOf(u);
        const int t = unitIn(piece(u).dest);
        if (resolve(u)) {
            move.outcome = settledByRule(u) ? MoveOutcome::MovesInRing : MoveOutcome::Moves;
            return move;
        }
        const bool stays =
            t != 0 && !(opponent(u) == 0 && piece(t).kind == Kind::Move && resolve(t));
        if (stays && country(t) == country(u)) {
            move.outcome = MoveOutcome::OwnUnit;
            move.decisive = 0;
            return move;
        }
        SettleFailure(move);
        return move;
    }

    // The attack that cut u's support, as adjudicateSupport finds it.
    int cutterOf(int u) {
        const Piece& s = piece(u);
        const std::vector<int> attacks = movesIntoByLine(s.province);
        for (int k : attacks) {
            if (country(k) != country(u) && piece(k).province != s.dest &&
                (!piece(k).viaConvoy || path(k))) {
                return k;
            }
        }
        for (int k : attacks) {
            if (piece(k).province == s.dest && resolve(k)) {
                return k;
            }
        }
        return 0;
    }

    OrderExplanation explainOrder(int i) {
        const Order& order = m_game.orders[i];
        OrderExplanation e;
        e.order = MentionOf(m_game, i);
        e.kind = order.kind == "-"   ? OrderKind::Move
                 : order.kind == "S" ? OrderKind::Support
                 : order.kind == "C" ? OrderKind::Convoy
                                     : OrderKind::Hold;
        e.failed = order.failed;
        e.result = order.result;
        const int u = UnitOrderedBy(m_game, i);
        const bool ordered = u != 0;
        if (ordered && m_game.units[u].status == "dislodged") {
            const int by = dislodger(u);
            e.dislodged = Dislodgement{mentionOf(by), attackOf(by), strongestAgainst(by)};
        }
        // Decided: an order the adjudicator took up, valid when it began.
        const bool decided = ordered && piece(u).kind != Kind::Hold;
        switch (e.kind) {
        case OrderKind::Move:
            e.move = decided ? explainMove(u) : MoveExplanation{};
            if (!decided) {
                e.move->destination = order.location2;
                e.move->outcome = MoveOutcome::Rejected;
            }
            break;
        case OrderKind::Support: {
            SupportExplanation support;
            support.into = order.kind2 == "-" ? order.dest2 : order.location2;
            if (!decided) {
                support.outcome = SupportOutcome::Rejected;
            } else if (!resolve(u)) {
                support.outcome = SupportOutcome::Cut;
                if (const int k = cutterOf(u); k != 0) {
                    support.cutBy = mentionOf(k);
                }
            }
            if (e.dislodged) {
                support.outcome = SupportOutcome::Dislodged;
            }
            if (support.outcome != SupportOutcome::Rejected && order.link != 0) {
                support.supported = MentionOf(m_game, order.link);
            }
            e.support = support;
            break;
        }
        case OrderKind::Convoy: {
            ConvoyExplanation convoy;
            const Piece& army = piece(piece(u).target);
            const bool walks = decided && army.kind == Kind::Move && !army.viaConvoy;
            convoy.outcome = !decided           ? ConvoyOutcome::Rejected
                             : e.dislodged      ? ConvoyOutcome::Disrupted
                             : settledByRule(u) ? ConvoyOutcome::Paradox
                             : walks            ? ConvoyOutcome::ByLand
                                                : ConvoyOutcome::Carries;
            if (decided && order.link != 0) {
                convoy.convoyed = MentionOf(m_game, order.link);
            }
            e.convoy = convoy;
            break;
        }
        case OrderKind::Hold:
            break;
        }
        return e;
    }

    // The largest strength the move had to beat.
    int strongestAgainst(int u) {
        int strongest = 0;
        for (const Opponent& opponent : opponentsOf(u)) {
            strongest = std::max(strongest, opponent.strength.value);
        }
        return strongest;
    }

    std::vector<int> closingMoves() {
        std::vector<int> closing;
        for (int u = 1; u < static_cast<int>(m_pieces.size()); ++u) {
            const int t = opponent(u);
            if (piece(u).kind == Kind::Move && path(u) && (t == 0 || !resolve(t))) {
                closing.push_back(m_game.units[u].orderIndex);
            }
        }
        return closing;
    }

    Game& m_game;
    const ConvoyMap m_convoys;
    std::vector<Piece> m_pieces;
    std::vector<Decision> m_decisions;
    std::vector<int> m_unitIn;
    std::vector<std::vector<int>> m_movesInto;
    std::vector<int> m_ring;
    std::vector<int> m_settledByRule; // the decisions the backup rules settled
    bool m_guessed = false;
    int m_ringHits = 0;
    int m_lowestRead = INT_MAX;
};

} // namespace

std::vector<int> AdjudicateByStandardRules(Game& game, std::vector<OrderExplanation>* explained) {
    return StandardAdjudicator(game).run(explained);
}

} // namespace wem
