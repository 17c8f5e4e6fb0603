// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks of a map's pictures against its board data, as map makers and the test suite
// run them: the hit test on every pixel, where the label and unit points lie, and whether
// the drawn borders agree with the link files.

#include "model/Game.h"
#include "model/ProvinceIndex.h"

#include <string>
#include <vector>

namespace wem {

// A unit point keeps at least this many pixels from every pixel of another province, of
// no province, and from the map's edge.
inline constexpr int kUnitBorderClearance = 6;
// A border shorter than this many pixel edges is too short for a player to see.
inline constexpr int kMinBorderLength = 3;

// How many pixels of a province the hit test gives the province for.
struct HitShare {
    int province = 0;
    int hits = 0;
    int pixels = 0;

    bool passes() const { return pixels > 0 && hits == pixels; }
};

enum class MapPoint { Label, Unit };

// A label or unit point on a pixel of another province, of none, or off the map.
struct PointOutside {
    int record = 0;
    MapPoint point = MapPoint::Label;
    int x = 0, y = 0; // the pixel
    bool onMap = true;
    int pixelRecord = 0; // the province of the pixel, 0 for none
};

// A unit point no nearer its own label than the label of a record of another province
// (the nearest such label).
struct UnitNearerOtherLabel {
    int record = 0;
    int other = 0;
    float ownDistance = 0; // map pixels
    float otherDistance = 0;
};

// A unit point too near its province's border: the nearest pixel that is not its own.
struct UnitNearBorder {
    int record = 0;
    int x = 0, y = 0; // that pixel
    bool onMap = true;
    int pixelRecord = 0;
    float distance = 0;
};

enum class BorderProblem { LinkedButHardlyTouching, StraitTouching, TouchingButNotLinked };

// Two provinces (by their three-letter keys) whose drawn border disagrees with the links.
struct BorderMismatch {
    std::string first, second;
    int length = 0; // pixel edges they share on the picture
    BorderProblem problem = BorderProblem::TouchingButNotLinked;
};

struct MapCheckReport {
    std::vector<HitShare> hitShares; // every province and sea area, in table order
    std::vector<PointOutside> pointsOutside;
    std::vector<UnitNearerOtherLabel> unitsNearerOtherLabel;
    std::vector<UnitNearBorder> unitsNearBorder;
    std::vector<BorderMismatch> borderMismatches;

    // Failing hit shares and findings of the other checks.
    std::size_t problems() const;
    bool passes() const { return problems() == 0; }
};

// Checks the map of the game against an index of the map bitmap's size:
// - the exact hit test, clicked at the centre of each pixel of a province, gives that
//   province;
// - the label and unit points of every record lie on pixels of its own province;
// - every unit point is nearer its own label than any label of another province (map
//   pixels);
// - no pixel within kUnitBorderClearance pixels of a unit point is of another province or
//   of none, and the map's edge is as far;
// - land provinces touch exactly when armies can move between them, and sea areas touch
//   exactly the locations fleets can reach from them (coasts count as their province), by
//   at least kMinBorderLength pixel edges; land linked across a strait must not touch.
MapCheckReport CheckMap(const Game& game, const ProvinceIndex& index);

} // namespace wem
