// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One frame of the season animation as the window paints it, in this order: the map with
// its labels and centres (owners at the season's start or after it), the support marks,
// the convoy lines, the units, and the centre counts when they are shown.

#include "animation/AnimationTrack.h"
#include "animation/MapPoint.h"
#include "model/Game.h"

#include <array>
#include <vector>

namespace wem {

inline constexpr Colour kSupportColour = Rgb(0, 255, 255);
inline constexpr int kSupportLineWidth = 3;
inline constexpr int kSupportHaloWidth = 8;
inline constexpr int kArmyHaloRadiusTwips = 115;  // a circle around a supported army
inline constexpr int kFleetHaloCornerTwips = 160; // a triangle around a supported fleet
inline constexpr Colour kConvoyColour = Rgb(0, 0, 255);
inline constexpr int kConvoyLineWidth = 5;

struct FrameLine {
    MapPoint from;
    MapPoint to;
    Colour colour = 0;
    int width = 1; // pixels
};

// A line from the supporting unit to the supported one, then a thick halo around the
// supported unit in the same colour (width kSupportHaloWidth), which the unit covers.
struct SupportMark {
    FrameLine line;
    MapPoint haloAt;
    bool armyHalo = true; // circle of kArmyHaloRadiusTwips, else kFleetHaloCornerTwips triangle
};

// A unit drawn at scale 1 with DrawArmy or DrawFleet.
struct FrameUnit {
    MapPoint at;
    bool army = true;
    int country = 0; // index in Countries
};

struct Frame {
    bool finalOwners = false; // centres drawn with Owner, else with OwnerAtStart
    std::array<int, kCountryCount> centreCounts{};
    std::vector<SupportMark> supports;
    std::vector<FrameLine> convoys;
    std::vector<FrameUnit> units;
};

// The frame number 0 .. track.lastFrame.
Frame composeFrame(const AnimationTrack& track, int frame);

} // namespace wem
