// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The explanation in plain words: one sentence per order, the only place where the
// reasons become text, so that the pane, the reports and the data say the same thing.

#include "explain/Explanation.h"

#include <string>
#include <vector>

namespace wem {

// The sentence of the movement order on `line` (1 = the first) of the season.
std::string ExplainOrder(const SeasonExplanation& season, int line);

std::string ExplainRetreat(const RetreatExplanation& retreat);
std::string ExplainAdjustment(const AdjustmentExplanation& adjustment);

// The sentences of one game-text line (1 up): its movement order's and the retreats
// appended to it, or its adjustment's; none for a line the explanation does not cover.
std::vector<std::string> ExplainGameTextLine(const SeasonExplanation& season, int line);

// An order or unit text without the country in front: "A(par) - bur".
std::string WithoutCountry(const std::string& text);

} // namespace wem
