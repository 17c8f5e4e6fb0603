// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Province-name repairs: old three-character spellings replaced by today's, so that data
// written with an older abbreviation still loads.

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

struct NameFixesLoad {
    // A damaged file: the repairs are left as they were.
    std::optional<FileError> error;
    // Records after the twentieth pair, which are not read: where they begin.
    std::optional<FileError> unread;
};

// Reads fixnames.dat from the folder into game.nameFixes: the first 20 pairs, and a pair
// counts only when both texts have exactly three characters. A file that is missing or
// cannot be opened means no repairs and is no error.
NameFixesLoad LoadNameFixes(Game& game, const std::string& folder);

// Applies the pairs in order, each to the first occurrence of its From text only; a later
// pair sees the text as repaired by the earlier ones. The text keeps its length.
void FixNames(const Game& game, std::string& text);

} // namespace wem
