// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/ExplanationCheck.h"

#include <algorithm>

namespace wem {

namespace {

// Compares the parts of a season's explanation with each other and collects a sentence for each
// disagreement; nothing is adjudicated again. A pass over the movement orders hands each one to
// the check for its move, support or convoy details, then to the dislodgement check. Orders name
// each other by game-text line, so a check follows that line to the other order's entry and tests
// that both tell the same story. The faults gather in one list, which is handed out at the end.
// Retreats and adjustments are not looked at.
class Checker {
public:
    explicit Checker(const SeasonExplanation& season) : m_season(season) {}

    std::vector<std::string> run() {
        for (const OrderExplanation& e : m_season.orders) {
            checkOrder(e);
        }
        // Moves the list out of the member, so a Checker is good for one run.
        return std::move(m_faults);
    }

private:
    // The order's text leads the sentence, so several faults of one order can stand in the list
    // and still be told apart.
    void fault(const OrderExplanation& e, const std::string& what) {
        m_faults.push_back(e.order.text + ": " + what);
    }

    const OrderExplanation* orderOn(int line) const {
        const auto at = static_cast<std::size_t>(line) - 1;
        return line >= 1 && at < m_season.orders.size() ? &m_season.orders[at] : nullptr;
    }

    // A move decided first may count a support that a convoyed army cut afterwards.
    void checkStrength(const OrderExplanation& e, const Strength& strength,
                       bool decidedFirst = false) {
        // Supports with another use than Counted are listed for the reader but add nothing, so
        // they are neither checked nor counted.
        int counted = 0;
        for (const CountedSupport& support : strength.supports) {
            if (support.use != SupportUse::Counted) {
                continue;
            }
            ++counted;
            const OrderExplanation* given = orderOn(support.support.line);
            // The mention must lead to an entry with support details. A cut is tolerated for a
            // move decided first, a refusal is not.
            if (given == nullptr || !given->support) {
                fault(e, "counts " + support.support.text + ", which is no support");
            } else if ((given->support->cutBy && !decidedFirst) ||
                       given->support->outcome == SupportOutcome::Rejected) {
                fault(e, "counts " + support.support.text + ", which was cut or refused");
            }
        }
        // These two strengths are fixed, 0 for a dislodged unit and 1 for a failed move, whatever
        // supports are listed, so the sum below does not apply.
        if (strength.dislodged || strength.failedMove) {
            return;
        }
        // Two counted supports and one of the defender's own country must give 3, not 4.
        if (strength.value != 1 + counted) {
            fault(e, "strength " + std::to_string(strength.value) + " with " +
                         std::to_string(counted) + " supports counted");
        }
    }

    void checkMove(const OrderExplanation& e) {
        const MoveExplanation& move = *e.move;
        // A move that was refused or failed by its convoy is not judged by its own strength, so
        // that strength is not tested. Its opponents' strengths still are.
        const bool weighed = move.outcome != MoveOutcome::Rejected &&
                             move.outcome != MoveOutcome::ConvoyFailed &&
                             move.outcome != MoveOutcome::Paradox;
        if (weighed) {
            checkStrength(e, move.strength, move.decidedFirst);
        }
        // Starting from 0 lets an unopposed move of strength 1 pass as stronger than everything.
        int strongest = 0;
        for (const Opponent& opponent : move.opponents) {
            checkStrength(e, opponent.strength, move.decidedFirst);
            strongest = std::max(strongest, opponent.strength.value);
        }
        // An index of -1, or one past the list, becomes null, which the outcomes that must name an
        // opponent report as a fault.
        const Opponent* decisive =
            move.decisive >= 0 && static_cast<std::size_t>(move.decisive) < move.opponents.size()
                ? &move.opponents[static_cast<std::size_t>(move.decisive)]
                : nullptr;
        switch (move.outcome) {
        case MoveOutcome::Moves:
            // Equal strength is not enough to move: 2 against 2 is a fault, 2 against 1 is not.
            if (e.failed || strongest >= move.strength.value) {
                fault(e, "moves without being stronger than everything it had to beat");
            }
            break;
        case MoveOutcome::MovesInRing:
            if (e.failed) {
                fault(e, "moves in a ring but failed");
            }
            break;
        case MoveOutcome::Beaten:
        case MoveOutcome::Standoff: {
            const bool beaten = move.outcome == MoveOutcome::Beaten;
            // The decisive opponent must be one of the strongest. With strength 2 against
            // opponents of 1 and 2, the outcome must be Standoff and the decisive one the 2;
            // against a 3 it must be Beaten.
            if (!e.failed || decisive == nullptr || decisive->strength.value != strongest ||
                (beaten ? strongest <= move.strength.value : strongest != move.strength.value)) {
                fault(e, "fails but was not met by an opponent as strong as it says");
            }
            break;
        }
        case MoveOutcome::OwnUnit:
            // Strengths are not compared here, since a move fails on its own country's unit
            // however strong it is.
            if (!e.failed || decisive == nullptr) {
                fault(e, "fails on its own country's unit without naming it");
            }
            break;
        case MoveOutcome::NoStrength:
            if (!e.failed || !move.strength.dislodged) {
                fault(e, "fails for want of strength while its unit had some");
            }
            break;
        case MoveOutcome::ConvoyFailed:
        case MoveOutcome::Paradox:
            // An army that was also dislodged has "dislodged" as its result in place of "convoy
            // failed", so either is accepted.
            if (!e.failed || (e.result != "convoy failed" && !e.dislodged)) {
                fault(e, "fails by its convoy but says \"" + e.result + "\"");
            }
            break;
        case MoveOutcome::Rejected:
            if (!e.failed || e.result.empty()) {
                fault(e, "refused without result words");
            }
            break;
        }
    }

    void checkSupport(const OrderExplanation& e) {
        const SupportExplanation& support = *e.support;
        switch (support.outcome) {
        case SupportOutcome::Given:
            if (e.failed || !e.result.empty()) {
                fault(e, "given but its line says it failed");
            }
            break;
        case SupportOutcome::Cut: {
            const OrderExplanation* by = support.cutBy ? orderOn(support.cutBy->line) : nullptr;
            // The result must be exactly "cut", and the line named as cutting must hold a move.
            if (!e.failed || e.result != "cut" || by == nullptr || !by->move) {
                fault(e, "cut without a move that cut it");
            }
            break;
        }
        case SupportOutcome::Dislodged:
            if (!e.dislodged) {
                fault(e, "dislodged without a dislodgement");
            }
            break;
        case SupportOutcome::Rejected:
            if (!e.failed || e.result.empty()) {
                fault(e, "refused without result words");
            }
            break;
        }
    }

    // A convoy says it carries only a move that arrived, and that the route held only for a
    // move that was weighed and lost.
    void checkConvoy(const OrderExplanation& e) {
        const ConvoyExplanation& convoy = *e.convoy;
        const OrderExplanation* carried =
            convoy.convoyed ? orderOn(convoy.convoyed->line) : nullptr;
        // Non-null only when the carried entry exists and has move details, so the cases below may
        // read carried once they have tested move.
        const MoveExplanation* move =
            carried != nullptr && carried->move ? &*carried->move : nullptr;
        const bool failedByRoute = move != nullptr && (move->outcome == MoveOutcome::ConvoyFailed ||
                                                       move->outcome == MoveOutcome::Paradox ||
                                                       move->outcome == MoveOutcome::Rejected);
        switch (convoy.outcome) {
        case ConvoyOutcome::Carries:
            if (move == nullptr || carried->failed) {
                fault(e, "carries a move that did not arrive");
            }
            break;
        case ConvoyOutcome::MoveFailed:
            if (move == nullptr || !carried->failed || failedByRoute) {
                fault(e, "held for a move that was not weighed and lost");
            }
            break;
        case ConvoyOutcome::NotCarried:
            // A convoy may name no move at all; if it names one, that move must have failed by its
            // route or been refused.
            if (move != nullptr && (!carried->failed || !failedByRoute)) {
                fault(e, "does not carry a move that its route did not fail");
            }
            break;
        case ConvoyOutcome::ByLand:
            // The army may have arrived or lost on strength; by land, its failure cannot lie with
            // a convoy.
            if (move == nullptr || failedByRoute) {
                fault(e, "leaves a move to go by land that failed by its route");
            }
            break;
        case ConvoyOutcome::Disrupted:
            if (!e.dislodged) {
                fault(e, "disrupted while its fleet stays");
            }
            break;
        case ConvoyOutcome::Paradox:
        case ConvoyOutcome::Rejected:
            break;
        }
    }

    void checkDislodgement(const OrderExplanation& e) {
        // Either both hold or neither: the word "dislodged" without details is a fault, and so are
        // details under another word.
        if (e.dislodged.has_value() != (e.result == "dislodged")) {
            fault(e, "result \"" + e.result + "\" and dislodgement disagree");
        }
        if (!e.dislodged) {
            return;
        }
        const OrderExplanation* by = orderOn(e.dislodged->by.line);
        if (by == nullptr || !by->move || by->failed) {
            fault(e, "dislodged by a move that did not succeed");
            return;
        }
        // The attack's supports get the same leniency as the move that made it, if that move was
        // decided first.
        checkStrength(e, e.dislodged->attack, by->move->decidedFirst);
        // A dislodging attack needs strictly more, such as 2 against 1.
        if (e.dislodged->attack.value <= e.dislodged->against) {
            fault(e, "dislodged by no more than it had against it");
        }
    }

    void checkOrder(const OrderExplanation& e) {
        if (e.move) {
            checkMove(e);
        }
        if (e.support) {
            checkSupport(e);
        }
        if (e.convoy) {
            checkConvoy(e);
        }
        checkDislodgement(e);
        // The checks above go by the details present, so a move that lacks them would otherwise
        // pass unseen.
        if (e.kind == OrderKind::Move && !e.move) {
            fault(e, "a move without reasons");
        }
    }

    const SeasonExplanation& m_season;
    std::vector<std::string> m_faults;
};

} // namespace

std::vector<std::string> ExplanationDisagreements(const SeasonExplanation& season) {
    return Checker(season).run();
}

} // namespace wem
