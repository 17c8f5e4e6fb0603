// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimateStep.h"

#include <cassert>

namespace wem {

MapPoint AnimateStep(int istep, int nstep, MapPoint start, MapPoint target,
                     std::string_view unitact) {
    assert(nstep > 0);
    const float r = static_cast<float>(istep) / static_cast<float>(nstep);
    float f = 0;
    if (unitact == "move") {
        f = r;
    } else if (unitact == "half bounce") {
        f = r < 0.5f ? 0.8f * r : 0.8f * (1 - r);
    } else if (unitact == "full bounce") {
        f = r < 0.5f ? 1.3f * r : 1.3f * (1 - r);
    } else {
        return start;
    }
    return {(1 - f) * start.x + f * target.x, (1 - f) * start.y + f * target.y};
}

} // namespace wem
