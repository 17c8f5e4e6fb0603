// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The explanation of a season already resolved, found again from its game text: the
// movement phase is resolved once more from its result lines (the units they name, where
// they name them, and the order texts in their order), the retreats from the words the
// retreat phase appended, the adjustments from their lines. A game file therefore carries
// its explanation without holding it.

#include "explain/Explanation.h"
#include "model/Game.h"
#include "orders/Rules.h"

#include <optional>

namespace wem {

// Nothing when the game text holds no resolved phase (an adjustment phase alone gives its
// adjustments, under `rules`), when the board does not read back from its units'
// descriptions (`BoardReadsBack`), or when neither rule set (`rules` first) writes its movement
// lines again as they stand: an explanation is only given for the outcome the game text shows.
std::optional<SeasonExplanation> ExplainSeason(const Game& resolved, Rules rules);

// The situation before the movement phase a resolved game text shows, its orders in the
// Orders table as they stood (resolved by ResolveLoadedOrders), and the rules that write its
// movement lines again, found as ExplainSeason finds them: `rules` first, then the other.
struct FoundSeasonStart {
    Game beforeResolve;
    Rules rules = Rules::Wem;
};
std::optional<FoundSeasonStart> FindSeasonStart(const Game& resolved, Rules rules);

// Whether the unit's description, read as an order line, names that unit. A unit of blank
// or empty fields (a game file may give a unit any) is written as a line that reads as
// another unit or none, so the lines of its season cannot be read back.
bool DescriptionReadsBack(const Unit& unit);

// Whether every unit of the board reads back from its description and no two units of one
// country, type and status (standing, dislodged) stand in one province: lines that name two
// units alike, or by places the season's start reads as one province, cannot tell them apart.
bool BoardReadsBack(const Game& game);

} // namespace wem
