// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"
#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// Loads the whole map definition from a folder in start-up order: name repairs, the seven
// countries, prov.dat, then conna.dat and connf.dat (the later readers repair names and
// look up provinces with what the earlier ones read). Stops at the first fault. What does
// not stop the loading (name repairs beyond the twentieth, which are not read) is told
// through questions.
std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder,
                                           Questions& questions);

// The same where no one is to be told: for the program's own data in tests and tools.
std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder);

} // namespace wem
