// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/ExplanationWords.h"

#include "model/Game.h"

#include <vector>

namespace wem {

namespace {

// Turns the values of a season's explanation into English sentences. The public functions take an
// order, a retreat, an adjustment or a game-text line; an order goes to the words for its move,
// support, convoy or hold, and its dislodgement is added or takes their place. Helpers below that
// level return fragments without a full stop, which the public functions add, so fragments can be
// nested: a convoy borrows the failure reason of its army's move. Nothing is decided here, and the
// season is only read.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // Gives "a", "a and b" or "a, b and c". The first part is tested before the last, so a
        // single part gets no "and".
        text += k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ";
        text += parts[k];
    }
    return text;
}

std::string orderWords(const OrderMention& order) {
    return WithoutCountry(order.text);
}

// "2 (with A(pic))", "1 (its own move failed)", "2 (with A(pic); F(kie) does not count
// against its own country)".
std::string strengthWords(const Strength& strength) {
    // The two fixed strengths are worded before the supports are read, so supports listed with
    // them are not mentioned.
    if (strength.dislodged) {
        return "0 (dislodged already)";
    }
    if (strength.failedMove) {
        return "1 (its own move failed)";
    }
    std::vector<std::string> counted;
    std::vector<std::string> notCounted;
    for (const CountedSupport& support : strength.supports) {
        switch (support.use) {
        case SupportUse::Counted:
            counted.push_back(support.support.unit);
            break;
        case SupportUse::OwnCountryOfDefender:
            notCounted.push_back(support.support.unit + " does not count against its own country");
            break;
        case SupportUse::SupporterDislodged:
            notCounted.push_back(support.support.unit + " is dislodged from where it supports");
            break;
        }
    }
    std::string words = std::to_string(strength.value);
    std::vector<std::string> notes;
    if (!counted.empty()) {
        // The counted supports share one note and come first; each uncounted one is a note of its
        // own, with its reason.
        notes.push_back("with " + joined(counted));
    }
    for (const std::string& note : notCounted) {
        notes.push_back(note);
    }
    if (!notes.empty()) {
        words += " (";
        for (std::size_t k = 0; k < notes.size(); ++k) {
            words += (k == 0 ? "" : "; ") + notes[k];
        }
        words += ")";
    }
    return words;
}

// A unit that stays is named by its unit, a move by its order.
std::string opponentWords(const Opponent& opponent) {
    // A defender's order may be a hold, support or convoy, but what matters to the mover is the
    // unit standing there.
    return opponent.role == Opposition::Defender ? opponent.order.unit : orderWords(opponent.order);
}

std::string dislodgementWords(const std::string& unit, const Dislodgement& by) {
    return unit + " is dislodged by " + orderWords(by.by) + ": " + strengthWords(by.attack) +
           " against " + std::to_string(by.against);
}

const OrderExplanation* orderOn(const SeasonExplanation& season, int line) {
    const auto at = static_cast<std::size_t>(line) - 1;
    return line >= 1 && at < season.orders.size() ? &season.orders[at] : nullptr;
}

// The units this move dislodged, as "A(bel)".
std::vector<std::string> dislodgedBy(const SeasonExplanation& season, int line) {
    std::vector<std::string> units;
    for (const OrderExplanation& other : season.orders) {
        // The link runs from the dislodged unit to the move's line, so finding what a move drove
        // out means searching all orders.
        if (other.dislodged && other.dislodged->by.line == line) {
            units.push_back(other.order.unit);
        }
    }
    return units;
}

std::string movedWords(const SeasonExplanation& season, const OrderExplanation& e) {
    const MoveExplanation& move = *e.move;
    // A ring is settled by the units moving together, so no strengths are given.
    if (move.outcome == MoveOutcome::MovesInRing) {
        return "moves: the units moving into each other's provinces all move";
    }
    std::string words = "moves";
    const std::vector<std::string> driven = dislodgedBy(season, e.order.line);
    if (!driven.empty()) {
        words += " and dislodges " + joined(driven);
    }
    if (move.opponents.empty()) {
        // "Nothing opposes it" would contradict a unit just named as dislodged, so it is said only
        // when none was driven out.
        return words + (driven.empty() ? ": nothing opposes it" : "");
    }
    std::vector<std::string> opposed;
    for (const Opponent& opponent : move.opponents) {
        opposed.push_back(opponentWords(opponent) + " with " + strengthWords(opponent.strength));
    }
    // For example "moves and dislodges A(bel): 2 (with A(pic)) against A(bel) with 1".
    return words + ": " + strengthWords(move.strength) + " against " + joined(opposed);
}

// Why a move failed, as the words after "fails: ", the disrupted convoy named as `whose`
// ("its convoy" for the army, "the convoy" for another fleet); empty when nothing names why.
std::string failureReason(const OrderExplanation& e, const std::string& whose = "its convoy") {
    const MoveExplanation& move = *e.move;
    const Opponent* decisive =
        move.decisive >= 0 && static_cast<std::size_t>(move.decisive) < move.opponents.size()
            ? &move.opponents[static_cast<std::size_t>(move.decisive)]
            : nullptr;
    switch (move.outcome) {
    case MoveOutcome::Beaten:
    case MoveOutcome::Standoff: {
        // Without a decisive opponent there is no one to name; the empty text makes the callers
        // leave out the reason.
        if (decisive == nullptr) {
            return "";
        }
        std::string name = opponentWords(*decisive);
        // A defender reads "A(bel) stays and is as strong (1 against 1)". Other moves and units
        // still leaving follow their order's words with no addition.
        if (decisive->role == Opposition::Defender) {
            name += " stays and";
        } else if (decisive->role == Opposition::HeadToHead) {
            name += ", head to head,";
        }
        const bool standoff = move.outcome == MoveOutcome::Standoff;
        std::string words = name + (standoff ? " is as strong (" : " is stronger (") +
                            strengthWords(decisive->strength) + " against " +
                            strengthWords(move.strength) + ")";
        // Only two moves meeting in a province make a standoff there; being held off by the unit
        // in place is not called one.
        if (standoff && decisive->role == Opposition::OtherMove) {
            words += "; standoff in " + move.destination;
        }
        return words;
    }
    case MoveOutcome::OwnUnit:
        return (decisive != nullptr ? decisive->order.unit : std::string("the unit")) +
               " there is of its own country and stays";
    case MoveOutcome::NoStrength:
        return e.order.unit + " was dislodged first and has no strength left";
    case MoveOutcome::ConvoyFailed:
        // A disrupted convoy is named when it is known, and the move that dislodged its fleet when
        // that is known too. With neither, the failure is put down to the route as a whole.
        if (move.convoy) {
            std::string words = whose + " " + orderWords(*move.convoy) + " is disrupted";
            if (move.disruptedBy) {
                words +=
                    ", " + move.convoy->unit + " dislodged by " + orderWords(*move.disruptedBy);
            }
            return words;
        }
        return "no route of convoying fleets holds";
    case MoveOutcome::Paradox:
        return "a convoy paradox, settled against the convoy";
    // A refusal has its reason in the order's result words, so callers handle Rejected themselves;
    // the two successes have no reason to give.
    case MoveOutcome::Rejected:
    case MoveOutcome::Moves:
    case MoveOutcome::MovesInRing:
        break;
    }
    return "";
}

std::string refusedWords(const OrderExplanation& e) {
    return "is not carried out" + (e.result.empty() ? std::string() : ": " + e.result);
}

std::string failedWords(const OrderExplanation& e) {
    // Must come before the reason is asked for, as a refused move would get an empty one and read
    // as a bare "fails".
    if (e.move->outcome == MoveOutcome::Rejected) {
        return refusedWords(e);
    }
    const std::string reason = failureReason(e);
    return reason.empty() ? "fails" : "fails: " + reason;
}

std::string moveWords(const SeasonExplanation& season, const OrderExplanation& e) {
    // The outcome decides between the two wordings, not the order's failed flag.
    const bool moved =
        e.move->outcome == MoveOutcome::Moves || e.move->outcome == MoveOutcome::MovesInRing;
    return orderWords(e.order) + " " + (moved ? movedWords(season, e) : failedWords(e));
}

std::string heldAgainst(const SeasonExplanation& season, const OrderExplanation& e) {
    std::vector<std::string> attackers;
    for (const OrderMention& attack : e.attackedBy) {
        const OrderExplanation* attacker = orderOn(season, attack.line);
        std::string words = orderWords(attack);
        // An attacker whose line leads to no move details is named without a strength.
        if (attacker != nullptr && attacker->move) {
            words += " with " + strengthWords(attacker->move->strength);
        }
        attackers.push_back(words);
    }
    return strengthWords(e.holding) + " against " + joined(attackers);
}

std::string holdWords(const SeasonExplanation& season, const OrderExplanation& e) {
    // Words other than "dislodged" mean that the order was refused. A dislodged hold goes on
    // below, and ExplainOrder then puts the dislodgement in place of these words.
    if (!e.result.empty() && e.result != "dislodged") {
        return orderWords(e.order) + " is not carried out: " + e.result;
    }
    // This ending of the order text marks a unit that was given no order.
    const bool unordered = e.order.text.ends_with(" unordered; hold");
    std::string words = e.order.unit + (unordered ? " has no order and holds" : " holds");
    if (!e.attackedBy.empty()) {
        words += ": " + heldAgainst(season, e);
    }
    return words;
}

std::string supportWords(const OrderExplanation& e) {
    const SupportExplanation& support = *e.support;
    const std::string order = orderWords(e.order);
    switch (support.outcome) {
    case SupportOutcome::Cut:
        // A support with the outcome Cut must carry cutBy, which is read here without a test.
        return order + " is cut by " + orderWords(*support.cutBy);
    case SupportOutcome::Rejected:
        return order + " is not carried out" + (e.result.empty() ? "" : ": " + e.result);
    // A dislodged support gets the words of a given one, which ExplainOrder drops in favour of the
    // dislodgement.
    case SupportOutcome::Dislodged:
    case SupportOutcome::Given:
        break;
    }
    if (e.attackedBy.empty()) {
        return order + " is given: no move cuts it";
    }
    std::vector<std::string> ownCountry;
    std::vector<std::string> fromInto;
    for (const OrderMention& attack : e.attackedBy) {
        const std::size_t open = attack.unit.find('(');
        // The three characters after the bracket are the attacker's province: "A(mun)" gives
        // "mun". Comparing them with the start of the location supported into ignores whatever
        // follows there.
        const std::string from = open == std::string::npos ? "" : attack.unit.substr(open + 1, 3);
        // An attack that did not cut the support came either from the province supported into or
        // from the support's own country, so whatever fails the first test is put down to the
        // second.
        const bool fromThere = !from.empty() && support.into.starts_with(from);
        (fromThere ? fromInto : ownCountry).push_back(orderWords(attack));
    }
    std::vector<std::string> reasons;
    if (!fromInto.empty()) {
        reasons.push_back(joined(fromInto) + " comes from " + support.into +
                          ", where it supports into, and does not cut it");
    }
    if (!ownCountry.empty()) {
        reasons.push_back(joined(ownCountry) + " is of its own country and does not cut it");
    }
    // Each attack went into one of the two lists, so there is at least one reason here and at most
    // two; back() is then the second.
    return order + " is given: " + reasons.front() +
           (reasons.size() > 1 ? "; " + reasons.back() : "");
}

// A convoy that held says what became of its army: carried, or held for a move that failed
// all the same, or carrying nothing, each with the army's own reason.
std::string convoyWords(const SeasonExplanation& season, const OrderExplanation& e) {
    const ConvoyExplanation& convoy = *e.convoy;
    const std::string order = orderWords(e.order);
    const std::string army = convoy.convoyed ? orderWords(*convoy.convoyed) : "no move";
    const OrderExplanation* carried =
        convoy.convoyed ? orderOn(season, convoy.convoyed->line) : nullptr;
    // True as soon as the carried line has move details, even for a move that was refused, so
    // Rejected is tested separately below.
    const bool weighed = carried != nullptr && carried->move;
    switch (convoy.outcome) {
    case ConvoyOutcome::Rejected:
        return order + " " + refusedWords(e);
    case ConvoyOutcome::Paradox:
        return order + " fails: a convoy paradox, settled against the convoy";
    case ConvoyOutcome::MoveFailed: {
        // The army's own reason follows, for example that a defender stays and is as strong.
        const std::string reason = weighed ? failureReason(*carried) : "";
        return order + " holds, but " + army + " fails" + (reason.empty() ? "" : ": " + reason);
    }
    case ConvoyOutcome::NotCarried:
        // failureReason says nothing for a refused move, so its result words are used instead.
        if (weighed && carried->move->outcome == MoveOutcome::Rejected) {
            return order + " does not carry " + army + ", which " + refusedWords(*carried);
        }
        // "The convoy" replaces "its convoy" because the sentence is about this fleet, while the
        // disrupted one may be another fleet of the route.
        if (const std::string reason = weighed ? failureReason(*carried, "the convoy") : "";
            !reason.empty()) {
            return order + " does not carry " + army + ": " + reason;
        }
        return order + " does not carry " + army;
    case ConvoyOutcome::ByLand:
        return order + " does not carry " + army +
               ": the army goes by land, as its line does not say via convoy and no fleet of "
               "its own country convoys it";
    case ConvoyOutcome::Carries:
    // A disrupted convoy also reaches "carries", but ExplainOrder replaces that with the
    // dislodgement.
    case ConvoyOutcome::Disrupted:
        break;
    }
    return order + " carries " + army;
}

} // namespace

std::string WithoutCountry(const std::string& text) {
    // Any first word of exactly three characters is taken as the country: "ENG A(bel)" becomes
    // "A(bel)". A text already without one, such as "A(bel)", has no blank at position 3 and comes
    // back whole.
    const std::size_t blank = text.find(' ');
    return blank == 3 ? text.substr(4) : text;
}

std::string ExplainOrder(const SeasonExplanation& season, int line) {
    const OrderExplanation* e = orderOn(season, line);
    // A line that is no movement order gives an empty text, without a full stop.
    if (e == nullptr) {
        return "";
    }
    std::string words;
    // The details present decide the wording, not the order's kind; an order with none of them is
    // worded as a hold.
    if (e->move) {
        words = moveWords(season, *e);
    } else if (e->support) {
        words = supportWords(*e);
    } else if (e->convoy) {
        words = convoyWords(season, *e);
    } else {
        words = holdWords(season, *e);
    }
    if (e->dislodged) {
        // A unit that stays and is driven out is explained by its dislodgement alone.
        // So is a convoy the checks refused, whose result words the dislodgement replaced.
        const bool onlyDislodged =
            !e->move && (e->kind == OrderKind::Hold ||
                         (e->support && e->support->outcome == SupportOutcome::Dislodged) ||
                         (e->convoy && (e->convoy->outcome == ConvoyOutcome::Disrupted ||
                                        (e->convoy->outcome == ConvoyOutcome::Rejected &&
                                         e->result == "dislodged"))));
        // A dislodged unit whose move failed, or whose support was cut, keeps both parts: first
        // what became of the order, then "; " and the dislodgement.
        words = onlyDislodged ? dislodgementWords(e->order.unit, *e->dislodged)
                              : words + "; " + dislodgementWords(e->order.unit, *e->dislodged);
    }
    return words + ".";
}

std::string ExplainRetreat(const RetreatExplanation& retreat) {
    const std::string unit = WithoutCountry(retreat.unit);
    // Built once for the three outcomes in which a named destination was denied; the other two do
    // not use it.
    const std::string cannot = unit + " cannot retreat to " + retreat.destination;
    switch (retreat.outcome) {
    case RetreatOutcome::Retreats:
        return unit + " retreats to " + retreat.destination + ".";
    case RetreatOutcome::AttackerOrigin:
        return cannot + ", where its attacker came from, and is disbanded.";
    case RetreatOutcome::Occupied: {
        // Only one unit can stand in the way, so the first entry is enough, with "a unit" when
        // none is given.
        const std::string there = retreat.with.empty() ? "a unit" : WithoutCountry(retreat.with[0]);
        return cannot + ": " + there + " stands there; it is disbanded.";
    }
    case RetreatOutcome::Standoff: {
        std::vector<std::string> others;
        for (const std::string& other : retreat.with) {
            others.push_back(WithoutCountry(other));
        }
        // The verb follows the number of rivals: one "retreats there too", two "retreat there
        // too".
        return cannot + ": " + joined(others) + (others.size() == 1 ? " retreats" : " retreat") +
               " there too; it is disbanded.";
    }
    case RetreatOutcome::Disbands:
        break;
    }
    return unit + " disbands.";
}

std::string ExplainAdjustment(const AdjustmentExplanation& adjustment) {
    // The text is used whole, country included, unlike those of orders and retreats.
    const std::string& order = adjustment.text;
    switch (adjustment.outcome) {
    case AdjustmentOutcome::Rejected:
        return order + " is not carried out" +
               (adjustment.result.empty() ? "" : ": " + adjustment.result) + ".";
    case AdjustmentOutcome::CivilDisorder:
        return order + ": civil disorder, its country ordered too few disbands" +
               (adjustment.distance < 0 ? std::string()
                                        : "; " + std::to_string(adjustment.distance) +
                                              (adjustment.distance == 1 ? " step" : " steps") +
                                              " from a supply centre it owns") +
               ".";
    case AdjustmentOutcome::LeftUndone:
        return order + " is left undone: the board held " + std::to_string(kMaxUnits) +
               " units already, as many as it can.";
    case AdjustmentOutcome::CarriedOut:
        break;
    }
    return order + " is carried out.";
}

std::vector<std::string> ExplainGameTextLine(const SeasonExplanation& season, int line) {
    std::vector<std::string> words;
    // Tested first so that a line outside the movement orders adds no empty entry.
    if (orderOn(season, line) != nullptr) {
        words.push_back(ExplainOrder(season, line));
    }
    // One line can carry both an order and the retreat words appended to it, so the matches are
    // gathered in phase order. Retreats and adjustments are matched by their stored line, whereas
    // an order's line is its place in the list.
    for (const RetreatExplanation& retreat : season.retreats) {
        if (retreat.line == line) {
            words.push_back(ExplainRetreat(retreat));
        }
    }
    for (const AdjustmentExplanation& adjustment : season.adjustments) {
        if (adjustment.line == line) {
            words.push_back(ExplainAdjustment(adjustment));
        }
    }
    return words;
}

} // namespace wem
