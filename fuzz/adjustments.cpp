// The adjustment phase: build and disband lines of any text over a position read from a
// game file. A No or a stop must leave the position as it was; a finished phase must leave
// at most 40 units, no two units in one province, the "ADJUSTMENTS" section and Stage
// "finished".

#include "FuzzSupport.h"
#include "phases/AdjustmentResolution.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 3);
    std::optional<wem::Game> game = wem::fuzz::gameFromFile(parts[1]);
    if (!game) {
        return 0;
    }
    wem::fuzz::addLines(game->adjustmentList, parts[2]);
    const wem::Game before = *game;
    wem::fuzz::FuzzQuestions questions(wem::fuzz::leadingNumber(parts[0]));
    if (!wem::ResolveAdjustments(*game, questions)) {
        WEM_FUZZ_CHECK(questions.saidNo() || questions.told() >= 1);
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(*game) == wem::fuzz::situationOf(before));
        return 0;
    }
    WEM_FUZZ_CHECK(!questions.saidNo());
    WEM_FUZZ_CHECK(game->adjustmentList.empty());
    WEM_FUZZ_CHECK(game->stage == "finished");
    WEM_FUZZ_CHECK(game->gameText.count() <= wem::kMaxTextLines);
    WEM_FUZZ_CHECK(std::find(game->gameText.begin(), game->gameText.end(), "ADJUSTMENTS") !=
                   game->gameText.end());
    if (wem::fuzz::unitsStandApart(before)) {
        WEM_FUZZ_CHECK(wem::fuzz::unitsStandApart(*game));
    }
    wem::fuzz::checkSavedAndReadBack(*game);
    return 0;
}
