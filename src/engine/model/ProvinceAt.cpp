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

bool isCoastOf(const std::string& record, const std::string& province) {
    return IsCoast(record) && SameProvince(record, province);
}

// Whether any coast of the province passes the test.
template <class Test>
bool anyCoast(const Game& game, const std::string& province, const Test& test) {
    for (const Province& record : game.provinces) {
        if (isCoastOf(record.abbrev, province) && test(record.abbrev)) {
            return true;
        }
    }
    return false;
}

// Which records of the province (itself and its coasts) may be the pick's result.
std::function<bool(const std::string&)> candidatesOf(const Game& game, const std::string& province,
                                                     const ClickPick& pick) {
    const auto all = [](const std::string&) { return true; };
    if (pick.target != ClickTarget::FleetDestination || !anyCoast(game, province, all)) {
        return all;
    }
    const auto reachable = [&game, from = pick.from](const std::string& coast) {
        return !from.empty() && IsAdjacent(game, "F", from, coast);
    };
    if (anyCoast(game, province, reachable)) {
        return [reachable, province](const std::string& record) {
            return isCoastOf(record, province) && reachable(record);
        };
    }
    return [province](const std::string& record) { return isCoastOf(record, province); };
}

// The nearest of the records of the province that may be the pick's result.
int nearestOfProvince(const Game& game, int province, const ClickPick& pick, float u, float v) {
    const std::string& abbrev = game.provinces[province].abbrev;
    const auto candidate = candidatesOf(game, abbrev, pick);
    float best = 1e20F;
    int result = province;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const std::string& record = game.provinces[p].abbrev;
        if (!SameProvince(record, abbrev) || !candidate(record)) {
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

// The province record of a coast; any other record itself.
int wholeProvince(const Game& game, int record) {
    const std::string& abbrev = game.provinces[record].abbrev;
    if (!IsCoast(abbrev)) {
        return record;
    }
    const int province = FindProvince(game, ProvinceKey(abbrev));
    return province != 0 ? province : record;
}

// The record of the province that the pick takes at (u, v).
int recordOfProvince(const Game& game, int province, const ClickPick& pick, float u, float v) {
    return pick.target == ClickTarget::ArmyDestination
               ? province
               : nearestOfProvince(game, province, pick, u, v);
}

} // namespace

int ProvinceAt(const Game& game, const ProvinceIndex* index, const ClickPick& pick, float u,
               float v, const std::function<void()>& afterEachProvince) {
    const int pixel = index != nullptr ? pixelProvince(*index, u, v) : 0;
    if (pixel != 0 && pixel <= game.provinces.count()) {
        return recordOfProvince(game, pixel, pick, u, v);
    }
    const int nearest = nearestOfAll(game, u, v, afterEachProvince);
    if (pick.target == ClickTarget::AnyRecord || nearest == 0) {
        return nearest;
    }
    return recordOfProvince(game, wholeProvince(game, nearest), pick, u, v);
}

int ProvinceAt(const Game& game, float u, float v, const std::function<void()>& afterEachProvince) {
    return ProvinceAt(game, nullptr, ClickTarget::AnyRecord, u, v, afterEachProvince);
}

} // namespace wem
