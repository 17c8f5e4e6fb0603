// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The starting position of start.dat and the two commands built on it: New (the starting
// units, centres owned where they stand) and Blank (no units, every location owned by its
// home country).

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wem {

struct StartPosition {
    std::string season;
    int year = 0;
    std::vector<Unit> units;
};

// Reads start.dat from the folder: the season and year, then 1 to 40 units, each with a
// known country, type "A" or "F" and a known location (after FixNames).
std::variant<StartPosition, FileError> ReadStartFile(const Game& game, const std::string& folder);

// The situations of New and Blank. On a fault in start.dat the situation is left as it
// was. The caller clears its file name and sets the caption ("WEM v5.5").
std::optional<FileError> NewGame(Game& game, const std::string& folder);
std::optional<FileError> BlankGame(Game& game, const std::string& folder);

} // namespace wem
