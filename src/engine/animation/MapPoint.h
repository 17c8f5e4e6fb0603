// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wem {

// A point on the map as fractions of the map surface's width and height, the unit the
// province table keeps its coordinates in.
struct MapPoint {
    float x = 0;
    float y = 0;
};

} // namespace wem
