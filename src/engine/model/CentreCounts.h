// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

#include <string_view>

namespace wem {

// Supply centres whose Owner is exactly `owner` ("" counts the neutral centres).
int countCentresOwnedBy(const Game& game, std::string_view owner);

// Units of the country, of any status.
int countUnitsOf(const Game& game, std::string_view country);

} // namespace wem
