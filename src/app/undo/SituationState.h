// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One moment of the window's work, as Undo and Redo put it back: the situation a game file
// keeps, the retreat and adjustment lines entered (which the game file does not keep), and
// the file the situation belongs to.

#include "game/FileState.h"
#include "game/SituationSnapshot.h"

#include <string>
#include <vector>

namespace wem::app {

struct SituationState {
    SituationState(const Game& game, FileState file);

    // The same situation and the same lines, whatever the file.
    bool sameWork(const SituationState& other) const;
    // The game's retreat and adjustment lists become the lines taken.
    void restoreLines(Game& game) const;

    SituationSnapshot situation;
    std::vector<std::string> retreatLines;
    std::vector<std::string> adjustmentLines;
    FileState file;
};

} // namespace wem::app
