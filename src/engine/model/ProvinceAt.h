// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Game.h"
#include "model/ProvinceIndex.h"

#include <functional>
#include <string>

namespace wem {

// What a click is to pick: any record, the destination of an army (then the province
// itself, never one of its coasts) or of a fleet (then only a coast of a province that has
// coasts will do).
enum class ClickTarget { AnyRecord, ArmyDestination, FleetDestination };

// The target, and for a fleet's destination the location the fleet moves from: of the
// coasts of a province only those it can reach take part then (all when it reaches none).
struct ClickPick {
    ClickPick(ClickTarget target = ClickTarget::AnyRecord, std::string from = {})
        : target(target), from(std::move(from)) {}

    ClickTarget target;
    std::string from;
};

// The hit test of every map click at (u, v), fractions of the map's width and height.
//
// With an index (of the map bitmap's size; the caller checks that) and a pixel under the
// click, pixel (floor(u * width), floor(v * height)), that belongs to a province, the
// result is a record of that province: the province itself or one of its coasts, whichever
// has the nearest label or unit point, so a click near a coast's point gives the coast.
// For a fleet's destination only the coasts of a province with coasts take part; for an
// army's destination the province itself is the result.
//
// Without an index, or on a pixel of no province, the nearest-point rule: the record whose
// label or unit point is nearest, among all records; for a move's destination the record
// of that record's province that the target takes, as above. There
// afterEachProvince, when set, runs after each record (the window lets pending events be
// handled there).
//
// Distances are measured in fractions of the width and height; ties go to the earlier
// record; 0 when the table is empty.
int ProvinceAt(const Game& game, const ProvinceIndex* index, const ClickPick& pick, float u,
               float v, const std::function<void()>& afterEachProvince = {});

// The nearest-point rule alone, for callers without an index.
int ProvinceAt(const Game& game, float u, float v,
               const std::function<void()>& afterEachProvince = {});

} // namespace wem
