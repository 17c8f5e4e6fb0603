// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/MapPoint.h"

#include <string>
#include <vector>

namespace wem {

// Steps of the season's moves and retreats; after an autumn the adjustments follow as
// frames kMoveSteps + 1 .. 2 * kMoveSteps.
inline constexpr int kMoveSteps = 200;

struct TrackPoint {
    MapPoint at;
    bool visible = true;
};

// One unit named in the season's game text, with everything the animation shows of it.
// Indexes of provinces, countries and other animated units are 1-based, 0 for none.
struct AnimatedUnit {
    std::string desc; // type letter through ")", for example "A(lon)"
    int country = 0;
    int textLine = 0; // the game text line it was read from
    int fromProvince = 0;
    int targetProvince = 0; // the move's destination; fromProvince when it did not move
    int finalProvince = 0;  // where it ends the season
    std::string action;     // "", "move", "full bounce" or "half bounce"
    bool succeeded = true;  // its line does not start with "["
    bool cut = false;       // its line ends with "cut": its support was cut, it still stands
    int retreat = 0;        // 0 none, -1 disbanded after being dislodged, else destination
    int adjust = 0;         // 1 built, -1 removed in the adjustments, 0 neither
    int supportOf = 0;
    int convoyOf = 0;
    std::vector<TrackPoint> track; // steps 0 .. kMoveSteps once the tracks are built

    bool isArmy() const { return !desc.empty() && desc[0] == 'A'; }
};

} // namespace wem
