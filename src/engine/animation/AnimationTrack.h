// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/ReadAnimatedUnits.h"
#include "model/Game.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wem {

// Uniformly distributed random numbers in [0, 1).
using UniformRandom = std::function<float()>;

// The numbers of a Mersenne twister started from the seed: the same seed, the same numbers.
UniformRandom SeededUniformRandom(unsigned seed);

// Everything the animation of one finished season shows, computed before the first frame:
// the units with their positions and visibility at every step, and for the adjustment
// frames of an autumn which of them show. Frames 0 .. kMoveSteps play the moves and
// retreats; after an autumn frames kMoveSteps + 1 .. lastFrame play the adjustments.
struct AnimationTrack {
    AnimatedUnits units;
    int lastFrame = kMoveSteps;
    // Frame kMoveSteps + 1 + i shows the builds and hides the removals when entry i is true.
    std::vector<bool> adjustmentShown;
    // Supply centres per country (Countries order): owned at the season's start, and after.
    std::array<int, kCountryCount> startCentres{};
    std::array<int, kCountryCount> finalCentres{};
};

struct AnimationTrackBuild {
    std::optional<AnimationTrack> track;
    std::string error; // why the season cannot be animated; empty when it can
};

// Builds the track of the game's season from its game text, units and provinces. The
// random numbers make the units that disband after being dislodged flicker out.
AnimationTrackBuild buildAnimationTrack(const Game& game, const UniformRandom& random);

} // namespace wem
