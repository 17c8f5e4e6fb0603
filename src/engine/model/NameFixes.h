#pragma once

// Province-name repairs: old three-character spellings replaced by today's, so that data
// written with an older abbreviation still loads.

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// Reads fixnames.dat from the folder into game.nameFixes: at most 20 pairs, and a pair
// counts only when both texts have exactly three characters. A missing file means no
// repairs and is not an error; a damaged one, or a 21st pair, is, and leaves the repairs
// as they were.
std::optional<FileError> LoadNameFixes(Game& game, const std::string& folder);

// Applies the pairs in order, each to the first occurrence of its From text only; a later
// pair sees the text as repaired by the earlier ones. The text keeps its length.
void FixNames(const Game& game, std::string& text);

} // namespace wem
