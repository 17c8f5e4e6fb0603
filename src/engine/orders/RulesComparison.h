// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the other rule set would decide for the same movement phase: the window marks the
// orders whose outcome it would decide differently.

#include "model/Game.h"
#include "orders/Rules.h"

#include <optional>
#include <string>
#include <vector>

namespace wem {

Rules OtherRules(Rules rules);

// The situation after Resolve by the rules, on a copy: every question answered Yes and
// nothing shown. Nothing when the Stage is not "moves" or the orders do not fit the table.
std::optional<Game> ResolvedCopy(const Game& beforeResolve, Rules rules);

// The outcome of an order as a few words, read from its result line: its result word
// ("cut", "dislodged", "impossible move", ...), or "fails", or what it did: "moves",
// "supports", "convoys", "holds".
std::string OrderOutcome(const std::string& resultLine);

struct OutcomeDifference {
    int line = 0;             // the game-text line of the order under the rules in force
    std::string order;        // the order's text
    std::string outcome;      // under the rules in force
    std::string otherOutcome; // under the other rules; "" when they have no such line
};

// Resolves the movement phase of `beforeResolve` by both rule sets and lists the orders
// whose outcomes differ, in the order of the game text that `rules` writes. A resolution
// that answers every question Yes gives the same text as one the user let through, so the
// list belongs to the resolution the user made. Empty when either cannot be resolved.
std::vector<OutcomeDifference> CompareMovementOutcomes(const Game& beforeResolve, Rules rules);

struct FoundDifferences {
    Rules rules = Rules::Wem; // the rules that decided the season
    std::vector<OutcomeDifference> differences;
};

// The same for a season already resolved, from its start found again in its game text as its
// explanation is (FindSeasonStart: `rules` tried first), so that a game file opened later
// shows what the resolution showed. Nothing when its start cannot be found.
std::optional<FoundDifferences> CompareFoundOutcomes(const Game& resolved, Rules rules);

} // namespace wem
