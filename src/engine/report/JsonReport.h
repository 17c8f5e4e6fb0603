// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The season as data for programs (web hosts, bots): the situation, every order of the
// movement phase with its result words and its explanation, the retreats and the
// adjustments, as one JSON document. The shape is told in the README and kept stable:
// fields are only ever added.

#include "explain/Explanation.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

inline constexpr int kJsonReportVersion = 1;

// UTF-8 JSON ending in CR LF; without an explanation the orders carry their lines and
// results, with empty explanations and no reasons.
std::string SeasonReportJson(const Game& game, const std::optional<SeasonExplanation>& explanation);

} // namespace wem
