// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/LineCheck.h"

#include "orders/CheckingQuestions.h"

#include <algorithm>

namespace wem {

bool LineCheck::allOk() const {
    return unitsWithoutOrder.empty() && countryNotes.empty() &&
           std::all_of(verdicts.begin(), verdicts.end(),
                       [](const std::string& verdict) { return verdict.empty(); });
}

LineCheck CheckLinesOnCopy(const Game& game, const SortedList& lines, Rules rules,
                           const LineCheckSteps& steps) {
    Game checked = game;
    checked.*steps.list = lines;
    checked.orders.clear();
    CheckingQuestions questions;
    steps.checks(checked, questions, rules);
    LineCheck check;
    if (!questions.refusal().empty()) {
        check.verdicts.assign(static_cast<std::size_t>(lines.count()), questions.refusal());
        return check;
    }
    for (int i = 1; i <= checked.orders.count(); ++i) {
        if (i <= lines.count()) {
            check.verdicts.push_back(steps.verdictOf(checked.orders[i]));
        } else {
            check.unitsWithoutOrder.push_back(checked.orders[i].unitIndex);
        }
    }
    if (steps.after != nullptr) {
        steps.after(checked, rules, check);
    }
    return check;
}

} // namespace wem
