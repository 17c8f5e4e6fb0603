// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What checking a list of entered lines tells before the resolution: for each line the
// words the resolution would write or ask about for it, the units no line orders, and the
// countries whose adjustments do not come out even.

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/Rules.h"

#include <string>
#include <vector>

namespace wem {

struct CountryNote {
    std::string country; // "ENG"
    std::string words;   // "too many units", "not enough units"
};

struct LineCheck {
    // One per line, in list order; "" for a line that is ok.
    std::vector<std::string> verdicts;
    // Indexes into game.units, in Units order: the units the resolution gives an order of
    // its own (a hold, a disband) and asks about.
    std::vector<int> unitsWithoutOrder;
    // Adjustments only: the countries the count check would stop or ask about.
    std::vector<CountryNote> countryNotes;

    bool allOk() const;
};

// How a line check is made: a resolution's checks (CheckMovementOrders, ...), the list of the
// game they read, the verdict of a checked order, and what follows the checks on the
// checked copy when nothing refused the lines (may be nullptr).
struct LineCheckSteps {
    bool (*checks)(Game& game, Questions& questions, Rules rules);
    SortedList Game::*list;
    std::string (*verdictOf)(const Order& order);
    void (*after)(Game& checked, Rules rules, LineCheck& check);
};

// Runs the steps on a copy of the game whose list holds the lines, answering Yes to every
// question: each line's verdict from its order, the units of the orders the checks added.
// Every line gets the refusal when the lines would not fit.
LineCheck CheckLinesOnCopy(const Game& game, const SortedList& lines, Rules rules,
                           const LineCheckSteps& steps);

} // namespace wem
