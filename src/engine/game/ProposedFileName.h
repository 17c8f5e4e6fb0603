// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file names the system proposes for a situation. The season animation finds the
// files of one game by this pattern.

#include <string>

namespace wem {

struct Game;

// The first three characters of the trimmed Title in small letters, "_", the first letter
// of Season in small letters, the last two digits of Year and ".wem"; Autumn of a year
// ending in 01 gives "xyz_a01.wem". Characters that cannot be part of a file name (path
// separators and the like) become "_", so a title never leads the name into another folder.
std::string ProposedGameFileName(const Game& game);

} // namespace wem
