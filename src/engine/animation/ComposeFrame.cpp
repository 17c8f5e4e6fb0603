// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/Frame.h"

#include <cassert>

namespace wem {

namespace {

constexpr int kHalfWay = kMoveSteps / 2;

const TrackPoint& pointAt(const AnimatedUnit& unit, int step) {
    return unit.track[static_cast<std::size_t>(step)];
}

// Every support and convoy shows during the first half; then only those whose orders stood
// (for a support, the supported unit may have stood with its own support cut).
bool supportShows(const AnimatedUnit& unit, const AnimatedUnit& supported, int step) {
    return step < kHalfWay || (unit.succeeded && (supported.succeeded || supported.cut));
}

bool convoyShows(const AnimatedUnit& unit, const AnimatedUnit& convoyed, int step) {
    return step < kHalfWay || (unit.succeeded && convoyed.succeeded);
}

void addMoveFrame(const AnimationTrack& track, int step, Frame& frame) {
    for (const AnimatedUnit& unit : track.units) {
        if (unit.supportOf == 0) {
            continue;
        }
        const AnimatedUnit& supported = track.units[unit.supportOf];
        if (supportShows(unit, supported, step)) {
            const MapPoint to = pointAt(supported, step).at;
            frame.supports.push_back(
                {{pointAt(unit, step).at, to, kSupportColour, kSupportLineWidth},
                 to,
                 supported.isArmy()});
        }
    }
    for (const AnimatedUnit& unit : track.units) {
        if (unit.convoyOf == 0) {
            continue;
        }
        const AnimatedUnit& convoyed = track.units[unit.convoyOf];
        if (convoyShows(unit, convoyed, step)) {
            frame.convoys.push_back({pointAt(unit, step).at, pointAt(convoyed, step).at,
                                     kConvoyColour, kConvoyLineWidth});
        }
    }
    for (const AnimatedUnit& unit : track.units) {
        const TrackPoint& point = pointAt(unit, step);
        if (point.visible) {
            frame.units.push_back({point.at, unit.isArmy(), unit.country});
        }
    }
}

// The units stand where the season left them; builds blink in, removals blink out.
void addAdjustmentFrame(const AnimationTrack& track, int frameNumber, Frame& frame) {
    const bool shown =
        track.adjustmentShown[static_cast<std::size_t>(frameNumber - kMoveSteps - 1)];
    for (const AnimatedUnit& unit : track.units) {
        const bool drawn = unit.adjust == 1    ? shown
                           : unit.adjust == -1 ? !shown
                                               : unit.retreat != -1;
        if (drawn) {
            frame.units.push_back({pointAt(unit, kMoveSteps).at, unit.isArmy(), unit.country});
        }
    }
}

} // namespace

Frame composeFrame(const AnimationTrack& track, int frameNumber) {
    assert(frameNumber >= 0 && frameNumber <= track.lastFrame);
    Frame frame;
    frame.finalOwners = frameNumber > kMoveSteps;
    frame.centreCounts = frame.finalOwners ? track.finalCentres : track.startCentres;
    frame.units.reserve(static_cast<std::size_t>(track.units.count()));
    if (frameNumber <= kMoveSteps) {
        addMoveFrame(track, frameNumber, frame);
    } else {
        addAdjustmentFrame(track, frameNumber, frame);
    }
    return frame;
}

} // namespace wem
