// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why each order of a season ended as it did, as values: the strengths, the supports
// behind them and the units that decided. The adjudicators fill it from their decisions
// and never read it back; the sentences, the report's data and the window's map read it.

#include "orders/Rules.h"

#include <optional>
#include <string>
#include <vector>

namespace wem {

// An order as the explanation names it: its line of the season's game text (its place in
// the Orders table) and its text.
struct OrderMention {
    int line = 0;
    std::string text;
    std::string unit; // "A(mun)": the unit's type and location, without its country
};

// Why a valid support of a unit's order is or is not part of a strength.
enum class SupportUse {
    Counted,
    OwnCountryOfDefender, // given by the country of the unit attacked
    SupporterDislodged,   // its unit dislodged from the province it supports into
};

struct CountedSupport {
    OrderMention support;
    SupportUse use = SupportUse::Counted;
};

// A strength and the supports behind it; value is 1 plus the counted ones, except for a
// unit dislodged earlier in the season, whose strength is 0.
struct Strength {
    int value = 0;
    std::vector<CountedSupport> supports;
    bool dislodged = false;  // the unit was dislodged first and has no strength left
    bool failedMove = false; // a unit whose own move failed defends with 1
};

enum class Opposition {
    Defender,   // the unit in the destination, staying there
    OtherMove,  // another move into the destination's province
    HeadToHead, // the unit in the destination moving into the mover's province
    Leaving,    // the unit in the destination, still trying to leave
};

struct Opponent {
    Opposition role = Opposition::Defender;
    OrderMention order;
    Strength strength;
};

enum class MoveOutcome {
    Moves,        // stronger than everything it had to beat
    MovesInRing,  // units moving into each other's provinces all move
    Beaten,       // an opponent was stronger
    Standoff,     // an opponent was as strong
    OwnUnit,      // the unit in the destination is of its own country and stays
    NoStrength,   // its unit was dislodged first and has no strength left
    ConvoyFailed, // its convoying fleet was dislodged, or no route of fleets held
    Paradox,      // a convoy paradox, settled against the convoy
    Rejected,     // refused by the checks (the result words say why)
};

struct MoveExplanation {
    MoveOutcome outcome = MoveOutcome::Moves;
    std::string destination;
    Strength strength;
    std::vector<Opponent> opponents;         // every strength it had to beat
    int decisive = -1;                       // the opponent that settled a failure, -1 for none
    std::optional<OrderMention> convoy;      // the convoy that was disrupted
    std::optional<OrderMention> disruptedBy; // the move that dislodged its fleet
    // Decided first, with the attacks on convoying fleets: a convoyed army may cut a
    // support counted here only afterwards.
    bool decidedFirst = false;
};

enum class SupportOutcome {
    Given,     // counted for the order it supports (where its country may count)
    Cut,       // cut by a move into its unit's province
    Dislodged, // its unit was dislodged
    Rejected,  // refused by the checks, or not used
};

struct SupportExplanation {
    SupportOutcome outcome = SupportOutcome::Given;
    std::optional<OrderMention> supported; // the order it supports
    std::optional<OrderMention> cutBy;
    std::string into; // the location it supports into
};

enum class ConvoyOutcome {
    Carries,    // the army moved by the route it is part of
    MoveFailed, // the route held, but the army's move failed (its explanation says why)
    NotCarried, // the route failed elsewhere, or the army's move was refused
    ByLand,     // the army could walk there and does: it does not take the convoy
    Disrupted,  // its fleet was dislodged
    Paradox,    // failed by the paradox rule
    Rejected,
};

struct ConvoyExplanation {
    ConvoyOutcome outcome = ConvoyOutcome::Carries;
    std::optional<OrderMention> convoyed; // the move it is part of the route of
};

// A unit driven out: by which move, with which strength, against which.
struct Dislodgement {
    OrderMention by;
    Strength attack;
    int against = 0;
};

enum class OrderKind { Move, Support, Convoy, Hold };

struct OrderExplanation {
    OrderMention order;
    OrderKind kind = OrderKind::Hold;
    bool failed = false;
    std::string result;
    std::optional<MoveExplanation> move;
    std::optional<SupportExplanation> support;
    std::optional<ConvoyExplanation> convoy;
    std::optional<Dislodgement> dislodged;
    std::vector<OrderMention> attackedBy; // the moves into its province that it held against
    Strength holding;                     // its strength where it stays (hold, support, convoy)
};

enum class RetreatOutcome {
    Retreats,
    AttackerOrigin, // into the province the attacker came from
    Occupied,       // into a province where a unit stands
    Standoff,       // another retreat goes to the same province
    Disbands,       // ordered to disband, or given no valid order
};

struct RetreatExplanation {
    int line = 0;     // the game-text line its words are appended to, 0 when not known
    std::string unit; // "ENG A(bel)", as the game text describes it
    std::string destination;
    RetreatOutcome outcome = RetreatOutcome::Disbands;
    std::vector<std::string> with; // the unit that stands there, or the other retreats
};

enum class AdjustmentOutcome {
    CarriedOut,
    Rejected,      // refused by the checks (the result words say why)
    CivilDisorder, // a unit removed because its country ordered too few disbands
    LeftUndone,    // accepted, but the board was full ("Too many units") when its turn came
};

struct AdjustmentExplanation {
    int line = 0;     // its game-text line
    std::string text; // the order's text
    AdjustmentOutcome outcome = AdjustmentOutcome::CarriedOut;
    std::string result;
    int distance = -1; // civil disorder: the unit's steps from a supply centre it owns
};

struct SeasonExplanation {
    Rules rules = Rules::Wem;
    std::vector<OrderExplanation> orders; // one per movement line, in game-text order
    std::vector<RetreatExplanation> retreats;
    std::vector<AdjustmentExplanation> adjustments;
};

} // namespace wem
