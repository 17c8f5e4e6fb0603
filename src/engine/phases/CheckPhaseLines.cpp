// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/CheckPhaseLines.h"

#include "phases/AdjustmentOrders.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"

namespace wem {

namespace {

// A retreat that loses keeps no result word; the game text says "failed disband".
std::string retreatVerdict(const Order& order) {
    if (!order.result.empty()) {
        return order.result;
    }
    return order.failed ? "failed disband" : "";
}

std::string resultOf(const Order& order) {
    return order.result;
}

// Under the WEM rules too many units stop the resolution and too few are asked about;
// under the standard rules the civil disorder rule takes the units too many.
const char* countWords(int surplus, Rules rules) {
    if (surplus > 0 && rules == Rules::Wem) {
        return "too many units";
    }
    return surplus < 0 ? "not enough units" : nullptr;
}

// The lines behind a wrong count: the builds of a country with too many units, the
// disbands of one with too few.
void markCountedLines(const Game& checked, const CountryNote& note, LineCheck& check) {
    const char* kind = note.words == "too many units" ? "BUILD" : "DISBAND";
    for (std::size_t i = 0; i < check.verdicts.size(); ++i) {
        const Order& order = checked.orders[static_cast<int>(i) + 1];
        if (order.valid && order.country == note.country && order.kind == kind) {
            check.verdicts[i] = note.words;
        }
    }
}

void noteCounts(Game& checked, Rules rules, LineCheck& check) {
    for (const Country& country : checked.countries) {
        const char* words = countWords(AdjustmentSurplus(checked, country.abbrev), rules);
        if (words == nullptr) {
            continue;
        }
        check.countryNotes.push_back({country.abbrev, words});
        if (rules == Rules::Wem) {
            markCountedLines(checked, check.countryNotes.back(), check);
        }
    }
}

} // namespace

LineCheck CheckRetreatLines(const Game& game, const SortedList& lines, Rules rules) {
    return CheckLinesOnCopy(game, lines, rules,
                            {CheckRetreats, &Game::retreatList, retreatVerdict, nullptr});
}

LineCheck CheckAdjustmentLines(const Game& game, const SortedList& lines, Rules rules) {
    return CheckLinesOnCopy(game, lines, rules,
                            {CheckAdjustments, &Game::adjustmentList, resultOf, noteCounts});
}

} // namespace wem
