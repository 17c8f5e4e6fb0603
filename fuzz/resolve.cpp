// SPDX-License-Identifier: GPL-3.0-or-later
// The movement phase: order lines of any text split, checked and resolved over the starting
// position or a position read from a game file, by the WEM and by the standard rules. A No
// to any warning, or a refusal of too many orders, must leave the position as it was; a
// finished resolution must leave every unit on the map, no two units standing in one
// province, and a Stage that fits. Resolved again with its explanation, it must end the
// same; the explanation must agree with every outcome and be found again from the game
// text alone, unless a unit does not read back from its description or was dislodged
// before the season.

#include "orders/Resolve.h"

#include "FuzzSupport.h"
#include "explain/ExplainSeason.h"
#include "explain/ExplanationCheck.h"
#include "explain/ExplanationWords.h"

namespace {

using wem::Game;

void checkResolved(const Game& before, const Game& after) {
    WEM_FUZZ_CHECK(after.orderList.empty());
    WEM_FUZZ_CHECK(after.orders.empty());
    WEM_FUZZ_CHECK(after.units.count() == before.units.count());
    WEM_FUZZ_CHECK(after.gameText.count() <= wem::kMaxTextLines);
    WEM_FUZZ_CHECK(after.stage == (wem::fuzz::anyDislodged(after) ? "retreats"
                                   : after.season == "Spring"     ? "finished"
                                                                  : "adjustments"));
    wem::fuzz::checkSavedAndReadBack(after);
    if (wem::fuzz::unitsStandApart(before) && !wem::fuzz::anyDislodged(before)) {
        WEM_FUZZ_CHECK(wem::fuzz::unitsStandApart(after));
    }
}

// After a No the season start has been noted (Origin, OwnerAtStart); nothing else changes.
void checkStopped(Game before, const Game& after) {
    for (int u = 1; u <= before.units.count(); ++u) {
        before.units[u].origin = after.units[u].origin;
    }
    for (int p = 1; p <= before.provinces.count(); ++p) {
        before.provinces[p].ownerAtStart = after.provinces[p].ownerAtStart;
    }
    WEM_FUZZ_CHECK(wem::fuzz::situationOf(after) == wem::fuzz::situationOf(before));
}

std::vector<std::string> sentencesOf(const wem::SeasonExplanation& explanation) {
    std::vector<std::string> sentences;
    for (std::size_t line = 1; line <= explanation.orders.size(); ++line) {
        sentences.push_back(wem::ExplainOrder(explanation, static_cast<int>(line)));
    }
    return sentences;
}

void checkExplained(const Game& before, const Game& resolved, int noAt, wem::Rules rules) {
    Game game = before;
    wem::fuzz::FuzzQuestions questions(noAt);
    wem::SeasonExplanation explanation;
    WEM_FUZZ_CHECK(wem::Resolve(game, questions, rules, &explanation));
    WEM_FUZZ_CHECK(wem::fuzz::situationOf(game) == wem::fuzz::situationOf(resolved));
    WEM_FUZZ_CHECK(wem::ExplanationDisagreements(explanation).empty());
    if (!explanation.orders.empty()) {
        const std::optional<wem::SeasonExplanation> again = wem::ExplainSeason(game, rules);
        WEM_FUZZ_CHECK(again ? sentencesOf(*again) == sentencesOf(explanation)
                             : !wem::BoardReadsBack(game));
    }
}

void resolveBy(const Game& before, int noAt, wem::Rules rules) {
    Game game = before;
    wem::fuzz::FuzzQuestions questions(noAt);
    if (wem::Resolve(game, questions, rules)) {
        WEM_FUZZ_CHECK(!questions.saidNo());
        checkResolved(before, game);
        // A unit dislodged before the season (a game file may say so; a movement phase never
        // starts so) keeps an outcome that no order of the season explains.
        if (!wem::fuzz::anyDislodged(before)) {
            checkExplained(before, game, noAt, rules);
        }
    } else if (questions.saidNo()) {
        checkStopped(before, game);
    } else {
        WEM_FUZZ_CHECK(questions.told() >= 1);
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(game) == wem::fuzz::situationOf(before));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 3);
    std::optional<Game> game = wem::fuzz::gameFromFile(parts[1]);
    if (!game) {
        return 0;
    }
    wem::fuzz::addLines(game->orderList, parts[2]);
    for (wem::Rules rules : {wem::Rules::Wem, wem::Rules::Standard}) {
        resolveBy(*game, wem::fuzz::leadingNumber(parts[0]), rules);
    }
    return 0;
}
