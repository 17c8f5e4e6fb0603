// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Retreat and adjustment lines entered but not resolved. A game file has no place for them
// (it keeps the order list only), so saving does not keep them: they are unsaved work that
// no save can keep, and the window says so.

#include "model/Game.h"

#include <string>

namespace wem {

int UnresolvedLineCount(const Game& game);

// For the question before the situation is replaced: "" when there are no such lines, else
// a sentence saying that they are lost even if the game is saved.
std::string UnresolvedLinesWarning(const Game& game);

// After a save: "" when there are no such lines, else a sentence saying that the file was
// written without them.
std::string SavedWithoutLinesNote(const Game& game);

} // namespace wem
