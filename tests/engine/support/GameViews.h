// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Short views of a game for comparing whole positions in tests.

#include "model/Game.h"
#include "model/OrderText.h"
#include "model/SortedList.h"
#include "support/ScriptedQuestions.h"

#include <string>
#include <vector>

namespace wem::test {

// Each unit as "ENG A(lon)", with " dislodged" after a dislodged one.
inline std::vector<std::string> unitsOf(const Game& game) {
    std::vector<std::string> units;
    for (const Unit& unit : game.units) {
        units.push_back(unitDescription(unit) + (unit.status.empty() ? "" : " " + unit.status));
    }
    return units;
}

inline std::vector<std::string> textOf(const Game& game) {
    return {game.gameText.begin(), game.gameText.end()};
}

inline std::vector<std::string> questionTexts(const ScriptedQuestions& questions) {
    std::vector<std::string> texts;
    for (const auto& question : questions.asked) {
        texts.push_back(question.text);
    }
    return texts;
}

inline void addLines(SortedList& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        list.add(line);
    }
}

} // namespace wem::test
