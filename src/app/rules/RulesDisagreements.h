// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The orders of the last resolved movement phase whose outcome the other rule set would
// decide differently, as marks on the Results pane's lines: the one place where a game
// master sees such a corner case instead of finding it later.

#include "model/Game.h"
#include "orders/Rules.h"
#include "orders/RulesComparison.h"
#include "results/ResultMark.h"

#include <optional>
#include <string>
#include <vector>

namespace wem::app {

class RulesDisagreements {
public:
    // Compares the resolution just made by `rules` from `beforeResolve` with the other
    // rules'; `resolved` is the situation it left.
    void compare(const Game& beforeResolve, const Game& resolved, Rules rules);

    // A mark for each line of a disagreeing order. While the game text still begins with
    // the movement lines compared, those marks; for any other game text (a game opened,
    // restored or undone to, a retreat phase resolved) the season is compared again from
    // its start found in the text (`rulesInForce` tried first), and has no marks when that
    // cannot be found.
    std::optional<ResultMark> markOf(const ResultLine& line, const Game& game, Rules rulesInForce);

    // What the marks mean: which rule set decided the season and which would decide the
    // marked orders differently.
    ResultLegend legend() const;

private:
    void follow(const Game& game, Rules rulesInForce);

    std::vector<OutcomeDifference> m_differences;
    std::vector<std::string> m_comparedText; // the game text the differences belong to
    bool m_fromResolution = false;           // compared at the resolution: its text may grow after
    Rules m_rules = Rules::Wem;
};

} // namespace wem::app
