// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceAt.h"

#include "model/Lookups.h"

#include <algorithm>
#include <array>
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

// A few records of the table.
struct Records {
    std::array<int, kMaxProvinces> indexes{};
    int count = 0;

    void add(int record) { indexes[static_cast<std::size_t>(count++)] = record; }
};

bool fleetReaches(const Game& game, int from, int to) {
    if (from == 0) {
        return false;
    }
    const LinkRow& links = game.fleetLinks[static_cast<std::size_t>(from)];
    return std::find(links.begin(), links.end(), to) != links.end();
}

// The records of the province that may be the pick's result: itself and its coasts; for a
// fleet's destination only the coasts, of those the ones it can reach when it reaches any.
Records candidatesOf(const Game& game, int province, const ClickPick& pick) {
    const std::string& abbrev = game.provinces[province].abbrev;
    const int from = pick.from.empty() ? 0 : FindProvince(game, pick.from);
    Records all;
    Records coasts;
    Records reachable;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const std::string& record = game.provinces[p].abbrev;
        if (!SameProvince(record, abbrev)) {
            continue;
        }
        all.add(p);
        if (IsCoast(record)) {
            coasts.add(p);
            if (fleetReaches(game, from, p)) {
                reachable.add(p);
            }
        }
    }
    if (pick.target != ClickTarget::FleetDestination || coasts.count == 0) {
        return all;
    }
    return reachable.count > 0 ? reachable : coasts;
}

// The nearest of the records of the province that may be the pick's result.
int nearestOfProvince(const Game& game, int province, const ClickPick& pick, float u, float v) {
    const Records candidates = candidatesOf(game, province, pick);
    float best = 1e20F;
    int result = province;
    for (int i = 0; i < candidates.count; ++i) {
        const int p = candidates.indexes[static_cast<std::size_t>(i)];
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
