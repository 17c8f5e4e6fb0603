// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map check's findings as lines for a map maker, one finding a line.

#include "model/MapCheck.h"

#include <string>
#include <vector>

namespace wem {

// "adr: 1200 of 1200 pixels (100.0 %)", "adr: no pixels".
std::string HitShareLine(const Game& game, const HitShare& share);

std::string Describe(const Game& game, const HitShare& share); // a share that fails
std::string Describe(const Game& game, const PointOutside& point);
std::string Describe(const Game& game, const UnitNearerOtherLabel& unit);
std::string Describe(const Game& game, const UnitNearBorder& unit);
std::string Describe(const BorderMismatch& mismatch);

// Every finding of the report, in the order of the checks.
std::vector<std::string> FailureLines(const Game& game, const MapCheckReport& report);

// "map check: every check passes", or how many problems were found.
std::string SummaryLine(const MapCheckReport& report);

} // namespace wem
