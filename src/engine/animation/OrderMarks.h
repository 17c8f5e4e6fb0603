// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines entered for the stage, drawn over the map as the season animation would show
// them before the units set off: the support marks and convoy lines with the units over
// them, as in an animation's first frame, then an arrow for every move and retreat (and
// for where a supported or convoyed move goes), a ring round a unit that holds, a cross
// over a unit disbanded or removed, every build's unit, and a ring round each unit still
// without an order. A line the checks would refuse is drawn in kMarkedColour, with a
// warning sign on it.

#include "animation/Frame.h"
#include "animation/MapPoint.h"
#include "model/Game.h"

#include <vector>

namespace wem {

inline constexpr Colour kMarkedColour = Rgb(230, 0, 0);
inline constexpr Colour kUnorderedColour = Rgb(255, 150, 0);
inline constexpr Colour kRemovalColour = Rgb(0, 0, 0);
inline constexpr int kMoveArrowWidth = 3;
inline constexpr int kPathArrowWidth = 2; // where a supported or convoyed move goes
inline constexpr int kRingWidth = 3;
inline constexpr int kRingRadiusTwips = 190; // just outside a unit of scale 1

// The stage whose lines are drawn.
enum class EntryStage { Moves, Retreats, Adjustments };

// A ring or a cross round a unit of the given scale (0.75 for a dislodged unit).
struct PlaceMark {
    MapPoint at;
    Colour colour = 0;
    float scale = 1.0F;
};

struct BuildMark {
    FrameUnit unit;
    Colour ring = 0;
};

struct OrderMarks {
    Frame frame; // supports, convoys and the units in place; no centre counts
    std::vector<FrameLine> arrows;
    std::vector<PlaceMark> holds;
    std::vector<PlaceMark> removals;
    std::vector<BuildMark> builds;
    std::vector<PlaceMark> unordered;
    std::vector<MapPoint> warnings; // on each line the checks would refuse
};

// What is known of the entered lines besides their text: for each line of the stage's list
// (in list order) whether the checks would refuse it, and the units (indexes into
// game.units) that have no line yet.
struct EntryChecks {
    std::vector<bool> marked;
    std::vector<int> unitsWithoutOrder;
};

// The marks of the stage's list (game.orderList, retreatList or adjustmentList). Moves and
// retreats are drawn in their country's colour in a colour style, else in black. Lines that
// name no place of the map are left out.
OrderMarks ComposeOrderMarks(const Game& game, EntryStage stage, const EntryChecks& checks,
                             bool colourStyle);

} // namespace wem
