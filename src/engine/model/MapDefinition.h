#pragma once

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// Loads the whole map definition from a folder in start-up order: name repairs, the seven
// countries, prov.dat, then conna.dat and connf.dat (the later readers repair names and
// look up provinces with what the earlier ones read). Stops at the first fault.
std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder);

} // namespace wem
