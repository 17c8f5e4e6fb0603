// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wem {

struct Game;

// The name Export text and Export bitmap propose: the first letter of Season in small
// letters, the last two characters of Year and the extension; Spring of a year ending in
// 05 gives "s05.txt" for the extension ".txt".
std::string ProposedOutputFileName(const Game& game, std::string_view extension);

} // namespace wem
