// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether an explanation agrees with the outcome it explains: a move that succeeded was
// stronger than everything it had to beat, one that failed was not or failed for a reason
// named, every strength is 1 plus the supports it counts, every support counted was not
// cut, every dislodgement came from a move that succeeded with more than it had against it.
// For the tests and the fuzz targets: an empty list is agreement.

#include "explain/Explanation.h"

#include <string>
#include <vector>

namespace wem {

std::vector<std::string> ExplanationDisagreements(const SeasonExplanation& season);

} // namespace wem
