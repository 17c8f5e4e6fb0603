#pragma once

#include "model/Game.h"

#include <functional>

namespace wem {

// The hit test of every map click: the province record whose label point or unit point is
// nearest to the click, given as fractions (u, v) of the map's width and height. Distances
// are measured in those fractions; ties go to the earlier record; 0 when the table is
// empty. afterEachProvince, when set, runs after each record (the window lets pending
// events be handled there).
int ProvinceAt(const Game& game, float u, float v,
               const std::function<void()>& afterEachProvince = {});

} // namespace wem
