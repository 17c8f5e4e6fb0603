// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// Reads prov.dat from the folder into game.provinces, one location per 8-item record, in
// file order, each abbreviation repaired by FixNames. The file must hold 1 to 90 records;
// on any fault the provinces are left as they were.
std::optional<FileError> LoadProvinces(Game& game, const std::string& folder);

} // namespace wem
