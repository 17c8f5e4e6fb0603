// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"

#include <string_view>

namespace wem {

// The six lookups of the game tables. They read only and never fail: a name that is not
// in a table gives 0 or false. Province comparisons by whole province use the first three
// characters of the abbreviations.

int FindCountry(const Game& game, std::string_view abbrev);
int FindProvince(const Game& game, std::string_view abbrev);
int FindUnitAt(const Game& game, std::string_view location);
bool MayStand(const Game& game, std::string_view unitType, std::string_view location);
bool IsAdjacent(const Game& game, std::string_view unitType, std::string_view from,
                std::string_view to);
bool CanReachProvince(const Game& game, int unit, std::string_view target);

// The first three characters of an abbreviation (the whole text when shorter).
std::string_view ProvinceKey(std::string_view abbrev);
bool SameProvince(std::string_view a, std::string_view b);

// A coast's abbreviation holds "."; a sea area's is written in capitals.
bool IsCoast(std::string_view abbrev);
bool IsSeaArea(std::string_view abbrev);

} // namespace wem
