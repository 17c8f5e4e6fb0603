// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// Reads conna.dat into game.armyLinks and connf.dat into game.fleetLinks. Each line is a
// location followed by its neighbours, separated by single commas and repaired by
// FixNames as a whole. A neighbour that names no location leaves an empty entry; a line
// without neighbours stores nothing, whatever its location. A line of neighbours for an
// unknown location, or with more than 14 neighbours, is refused; on any fault both tables
// are left as they were.
std::optional<FileError> LoadLinks(Game& game, const std::string& folder);

} // namespace wem
