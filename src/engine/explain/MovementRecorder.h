// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the movement adjudication notes while it decides, turned into the explanation of
// every order once the moves are applied. The adjudicator tells it each decision with the
// forces of that moment; it never answers anything back.

#include "explain/Explanation.h"
#include "model/Game.h"
#include "orders/AdjudicateMoves.h"

#include <array>
#include <optional>
#include <vector>

namespace wem {

// How a decided move was weighed: its strength as an attack on `target` (supports of the
// target's country left out) or as its unit's force, and how the unit in its destination
// opposed it.
struct MoveWeighing {
    int target = 0; // the unit in the destination, 0 for none
    Opposition targetRole = Opposition::Defender;
    bool attack = false;        // the strength is the attack on the target
    bool targetOpposes = false; // the target's strength is part of the defence
    bool targetFailedMove = false;
};

class MovementRecorder {
public:
    // A run of the adjudicator begins; its forces are counted afresh.
    void startRun(const Game& game);

    void decided(const Game& game, const ForceTable& force, int move, const MoveWeighing& how,
                 bool succeeded);
    void ownUnit(const Game& game, const ForceTable& force, int move, int target, Opposition role);
    void inRing(const Game& game, const ForceTable& force, int move);
    void dislodged(const Game& game, int move, int target, int against);
    void supportLost(int support);
    void cut(const Game& game, int support, int move);
    void convoyDisrupted(const Game& game, int move, int convoy);

    // The explanation of every order, after ApplyMoves and before the orders are cleared;
    // the notes are handed over, so it is asked once.
    std::vector<OrderExplanation> explain(const Game& game);

private:
    void ensureSize(const Game& game);
    const OrderMention& mention(int order) const {
        return m_mentions[static_cast<std::size_t>(order)];
    }
    Strength forceOf(const ForceTable& force, int unit) const;
    Strength attackOf(const Game& game, int move, int target) const;
    Opponent opponentOf(const Game& game, const ForceTable& force, int unit, Opposition role) const;
    MoveExplanation settledWithoutWeighing(const Game& game, const ForceTable& force, int move,
                                           MoveOutcome outcome) const;

    struct Noted {
        std::optional<MoveExplanation> move;
        int cutBy = 0;
        int disruptedConvoy = 0;
        bool lost = false; // a support its supporter's dislodgement took away
    };
    std::vector<Noted> m_noted;                 // by order index, slot 0 unused
    std::vector<OrderMention> m_mentions;       // by order index
    std::vector<std::vector<int>> m_supportsOf; // by unit: its valid supports in this run
    int m_runs = 0;
    std::array<std::optional<Dislodgement>, kMaxUnits + 1> m_dislodged{}; // by unit
};

// What settled a move that failed, from the strengths it had to beat: the strongest
// opponent, the first of equals, stronger (beaten) or as strong (standoff); no strength
// left when its unit was dislodged first and nothing was as strong.
void SettleFailure(MoveExplanation& move);

// The order as an explanation names it.
OrderMention MentionOf(const Game& game, int order);

// Gives each order that stayed the moves that met it as their defender, and its strength
// there.
void NoteWhatUnitsHeldAgainst(std::vector<OrderExplanation>& explained);

// The result words and failures the orders ended with (ApplyMoves writes "dislodged").
void TakeFinalResults(const Game& game, std::vector<OrderExplanation>& explained);

// What each convoy that held did for its army, once the moves are decided: carried it when
// the move arrived, held for a move that was weighed and failed, carried nothing when the
// route failed elsewhere or the move was refused.
void SettleConvoys(std::vector<OrderExplanation>& explained);

} // namespace wem
