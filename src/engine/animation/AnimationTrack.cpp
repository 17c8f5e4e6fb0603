// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationTrack.h"

#include "animation/AnimateStep.h"
#include "model/Lookups.h"

#include <memory>
#include <random>

namespace wem {

namespace {

constexpr int kRetreatStart = 150;

MapPoint unitPoint(const Game& game, int province) {
    const Province& p = game.provinces[province];
    return {p.x2, p.y2};
}

MapPoint between(MapPoint a, MapPoint b, float f) {
    return {(1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y};
}

void followPath(const Game& game, AnimatedUnit& unit) {
    const MapPoint from = unitPoint(game, unit.fromProvince);
    const MapPoint target = unitPoint(game, unit.targetProvince);
    unit.track.assign(kMoveSteps + 1, TrackPoint{});
    for (int step = 0; step <= kMoveSteps; ++step) {
        TrackPoint& point = unit.track[static_cast<std::size_t>(step)];
        point.at = AnimateStep(step, kMoveSteps, from, target, unit.action);
        point.visible = unit.adjust != 1;
    }
}

// Over the last quarter a disbanding unit shows less and less often; gone at the end.
void flickerOut(AnimatedUnit& unit, const UniformRandom& random) {
    for (int step = 0; step <= kMoveSteps; ++step) {
        const float share = static_cast<float>(step) / kMoveSteps;
        if (share > 0.75f) {
            unit.track[static_cast<std::size_t>(step)].visible = (1 - share) * 4 > random();
        }
    }
}

// In the last quarter the unit moves on from where it is at that time to its retreat.
void moveToRetreat(const Game& game, AnimatedUnit& unit) {
    const MapPoint start = unit.track[kRetreatStart].at;
    const MapPoint end = unitPoint(game, unit.retreat);
    for (int step = kRetreatStart; step <= kMoveSteps; ++step) {
        const float f = static_cast<float>(step - kRetreatStart) / (kMoveSteps - kRetreatStart);
        unit.track[static_cast<std::size_t>(step)].at = between(start, end, f);
    }
}

// Error diffusion of the share p rising from 0 to 1 over the adjustment frames: the share
// of frames that show the builds follows p, and the last frame shows them.
std::vector<bool> adjustmentFlicker() {
    std::vector<bool> shown;
    double carried = 0;
    for (int frame = kMoveSteps + 1; frame <= 2 * kMoveSteps; ++frame) {
        const double p = static_cast<double>(frame - kMoveSteps) / kMoveSteps;
        const bool show = p - carried > 0.5;
        carried = carried - p + (show ? 1 : 0);
        shown.push_back(show || frame == 2 * kMoveSteps);
    }
    return shown;
}

std::array<int, kCountryCount> centresOwned(const Game& game, std::string Province::*owner) {
    std::array<int, kCountryCount> counts{};
    for (const Province& province : game.provinces) {
        const int country = FindCountry(game, province.*owner);
        if (province.supplyCentre && country != 0) {
            ++counts[static_cast<std::size_t>(country - 1)];
        }
    }
    return counts;
}

} // namespace

UniformRandom SeededUniformRandom(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

AnimationTrackBuild buildAnimationTrack(const Game& game, const UniformRandom& random) {
    AnimatedUnitsRead read = readAnimatedUnits(game);
    if (!read.error.empty()) {
        return {std::nullopt, read.error};
    }
    AnimationTrack track;
    track.units = std::move(read.units);
    for (AnimatedUnit& unit : track.units) {
        followPath(game, unit);
        if (unit.retreat == -1) {
            flickerOut(unit, random);
        } else if (unit.retreat > 0) {
            moveToRetreat(game, unit);
        }
    }
    if (game.season != "Spring") {
        track.lastFrame = 2 * kMoveSteps;
        track.adjustmentShown = adjustmentFlicker();
    }
    track.startCentres = centresOwned(game, &Province::ownerAtStart);
    track.finalCentres = centresOwned(game, &Province::owner);
    return {std::move(track), {}};
}

} // namespace wem
