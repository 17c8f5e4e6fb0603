// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UnresolvedLines.h"

namespace wem {

namespace {

// "the retreat line", "the 2 adjustment lines", "the retreat line and the 2 adjustment
// lines" (the last only when a list was filled by hand outside its stage).
std::string linesPhrase(const Game& game) {
    std::string phrase;
    for (const auto& [count, kind] : {std::pair{game.retreatList.count(), "retreat"},
                                      std::pair{game.adjustmentList.count(), "adjustment"}}) {
        if (count == 0) {
            continue;
        }
        if (!phrase.empty()) {
            phrase += " and ";
        }
        phrase += count == 1 ? std::string("the ") + kind + " line"
                             : "the " + std::to_string(count) + " " + kind + " lines";
    }
    return phrase;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

} // namespace

int UnresolvedLineCount(const Game& game) {
    return game.retreatList.count() + game.adjustmentList.count();
}

std::string UnresolvedLinesWarning(const Game& game) {
    const int count = UnresolvedLineCount(game);
    if (count == 0) {
        return "";
    }
    const bool one = count == 1;
    return capitalised(linesPhrase(game)) + " you entered " + (one ? "is" : "are") +
           " not resolved yet. A game file keeps retreats and adjustments only once they are "
           "resolved, so " +
           (one ? "it is" : "they are") + " lost even if you save now.";
}

std::string SavedWithoutLinesNote(const Game& game) {
    if (UnresolvedLineCount(game) == 0) {
        return "";
    }
    return "Saved without " + linesPhrase(game) +
           " you entered: a game file keeps retreats and adjustments only once they are "
           "resolved.";
}

} // namespace wem
