// SPDX-License-Identifier: GPL-3.0-or-later
// The adjustment phase: build and disband lines of any text over a position read from a
// game file, by the WEM and by the standard rules. A No or a stop must leave the position
// as it was; a finished phase must leave at most 40 units, no two units in one province,
// the "ADJUSTMENTS" section and Stage "finished", and under the standard rules no country
// with more units than centres.

#include "FuzzSupport.h"
#include "model/CentreCounts.h"
#include "phases/AdjustmentResolution.h"

#include <algorithm>

namespace {

bool noCountryKeepsTooMany(const wem::Game& game) {
    return std::all_of(game.countries.begin(), game.countries.end(), [&](const auto& country) {
        return wem::countUnitsOf(game, country.abbrev) <=
               wem::countCentresOwnedBy(game, country.abbrev);
    });
}

void resolveBy(const wem::Game& before, int noAt, wem::Rules rules) {
    const auto resolved =
        wem::fuzz::resolvedPhase(before, noAt, [rules](wem::Game& game, wem::Questions& questions) {
            return wem::ResolveAdjustments(game, questions, rules);
        });
    if (!resolved) {
        return;
    }
    const wem::Game& game = *resolved;
    WEM_FUZZ_CHECK(game.adjustmentList.empty());
    WEM_FUZZ_CHECK(game.stage == "finished");
    WEM_FUZZ_CHECK(game.gameText.count() <= wem::kMaxTextLines);
    WEM_FUZZ_CHECK(std::find(game.gameText.begin(), game.gameText.end(), "ADJUSTMENTS") !=
                   game.gameText.end());
    if (wem::fuzz::unitsStandApart(before)) {
        WEM_FUZZ_CHECK(wem::fuzz::unitsStandApart(game));
    }
    if (rules == wem::Rules::Standard) {
        WEM_FUZZ_CHECK(noCountryKeepsTooMany(game));
    }
    wem::fuzz::checkSavedAndReadBack(game);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 3);
    std::optional<wem::Game> game = wem::fuzz::gameFromFile(parts[1]);
    if (!game) {
        return 0;
    }
    wem::fuzz::addLines(game->adjustmentList, parts[2]);
    for (wem::Rules rules : {wem::Rules::Wem, wem::Rules::Standard}) {
        resolveBy(*game, wem::fuzz::leadingNumber(parts[0]), rules);
    }
    return 0;
}
