// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

namespace wem {

// Fills the seven countries with their abbreviations, names and default colours, in the
// fixed order ENG FRA GER RUS TUR AUS ITA. Players are left as they are.
void LoadCountries(Game& game);

} // namespace wem
