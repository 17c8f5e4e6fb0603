// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceAt.h"

#include "model/Lookups.h"

#include <cmath>

namespace wem {

namespace {

float squaredDistance(float u, float v, float x, float y) {
    return (v - y) * (v - y) + (u - x) * (u - x);
}

// The nearer of a record's unit point and label point, the unit point first.
float nearestPoint(const Province& province, float u, float v) {
    const float unit = squaredDistance(u, v, province.x2, province.y2);
    const float label = squaredDistance(u, v, province.x1, province.y1);
    return label < unit ? label : unit;
}

int nearestOfAll(const Game& game, float u, float v, const std::function<void()>& afterEach) {
    float best = 1e20F;
    int result = 0;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const float d = nearestPoint(game.provinces[p], u, v);
        if (d < best) {
            best = d;
            result = p;
        }
        if (afterEach) {
            afterEach();
        }
    }
    return result;
}

bool hasCoasts(const Game& game, const std::string& province) {
    for (const Province& record : game.provinces) {
        if (IsCoast(record.abbrev) && SameProvince(record.abbrev, province)) {
            return true;
        }
    }
    return false;
}

// The nearest of the records of the province (itself and its coasts) that may be the target.
int nearestOfProvince(const Game& game, int province, ClickTarget target, float u, float v) {
    const std::string& abbrev = game.provinces[province].abbrev;
    const bool coastsOnly = target == ClickTarget::FleetDestination && hasCoasts(game, abbrev);
    float best = 1e20F;
    int result = province;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const std::string& candidate = game.provinces[p].abbrev;
        if (!SameProvince(candidate, abbrev) || (coastsOnly && !IsCoast(candidate))) {
            continue;
        }
        const float d = nearestPoint(game.provinces[p], u, v);
        if (d < best) {
            best = d;
            result = p;
        }
    }
    return result;
}

int pixelProvince(const ProvinceIndex& index, float u, float v) {
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) {
        return 0;
    }
    return index.at(static_cast<int>(std::floor(u * static_cast<float>(index.width))),
                    static_cast<int>(std::floor(v * static_cast<float>(index.height))));
}

} // namespace

int ProvinceAt(const Game& game, const ProvinceIndex* index, ClickTarget target, float u, float v,
               const std::function<void()>& afterEachProvince) {
    const int province = index != nullptr ? pixelProvince(*index, u, v) : 0;
    if (province != 0 && province <= game.provinces.count()) {
        return nearestOfProvince(game, province, target, u, v);
    }
    return nearestOfAll(game, u, v, afterEachProvince);
}

int ProvinceAt(const Game& game, float u, float v, const std::function<void()>& afterEachProvince) {
    return ProvinceAt(game, nullptr, ClickTarget::AnyRecord, u, v, afterEachProvince);
}

} // namespace wem
