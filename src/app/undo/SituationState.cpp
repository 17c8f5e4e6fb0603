// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/SituationState.h"

namespace wem::app {

namespace {

void restoreList(SortedList& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) {
        list.add(line);
    }
}

} // namespace

SituationState::SituationState(const Game& game, FileState file)
    : situation(game), retreatLines(game.retreatList.lines()),
      adjustmentLines(game.adjustmentList.lines()), file(std::move(file)) {}

bool SituationState::sameWork(const SituationState& other) const {
    return situation == other.situation && retreatLines == other.retreatLines &&
           adjustmentLines == other.adjustmentLines;
}

void SituationState::restoreLines(Game& game) const {
    restoreList(game.retreatList, retreatLines);
    restoreList(game.adjustmentList, adjustmentLines);
}

} // namespace wem::app
