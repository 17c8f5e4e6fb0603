// SPDX-License-Identifier: GPL-3.0-or-later
// The retreat phase: retreat lines of any text over a position read from a game file, by
// the WEM and by the standard rules. A No or a refusal must leave the position as it was;
// a finished phase must leave no dislodged unit, no two units in one province and the
// Stage that follows the season. Resolved again with its explanation it must end the same,
// with one explained outcome per valid order, a failed one naming why.

#include "FuzzSupport.h"
#include "phases/RetreatResolution.h"

namespace {

void resolveBy(const wem::Game& before, int noAt, wem::Rules rules) {
    const auto resolved =
        wem::fuzz::resolvedPhase(before, noAt, [rules](wem::Game& game, wem::Questions& questions) {
            return wem::ResolveRetreats(game, questions, rules);
        });
    if (!resolved) {
        return;
    }
    const wem::Game& game = *resolved;
    WEM_FUZZ_CHECK(game.retreatList.empty());
    WEM_FUZZ_CHECK(!wem::fuzz::anyDislodged(game));
    WEM_FUZZ_CHECK(game.units.count() <= before.units.count());
    WEM_FUZZ_CHECK(game.gameText.count() <= wem::kMaxTextLines);
    WEM_FUZZ_CHECK(game.stage == (game.season == "Spring" ? "finished" : "adjustments"));
    if (wem::fuzz::unitsStandApart(before)) {
        WEM_FUZZ_CHECK(wem::fuzz::unitsStandApart(game));
    }
    wem::fuzz::checkSavedAndReadBack(game);
    wem::Game again = before;
    wem::fuzz::FuzzQuestions questions(noAt);
    wem::SeasonExplanation explanation;
    WEM_FUZZ_CHECK(wem::ResolveRetreats(again, questions, rules, &explanation));
    WEM_FUZZ_CHECK(wem::fuzz::situationOf(again) == wem::fuzz::situationOf(game));
    for (const wem::RetreatExplanation& retreat : explanation.retreats) {
        const bool standoff = retreat.outcome == wem::RetreatOutcome::Standoff;
        WEM_FUZZ_CHECK(!standoff || !retreat.with.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 3);
    std::optional<wem::Game> game = wem::fuzz::gameFromFile(parts[1]);
    if (!game) {
        return 0;
    }
    wem::fuzz::addLines(game->retreatList, parts[2]);
    for (wem::Rules rules : {wem::Rules::Wem, wem::Rules::Standard}) {
        resolveBy(*game, wem::fuzz::leadingNumber(parts[0]), rules);
    }
    return 0;
}
