// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MapCheck.h"

#include "model/Lookups.h"
#include "model/ProvinceAt.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace wem {

namespace {

using Pair = std::pair<std::string, std::string>;
using Links = std::array<LinkRow, kMaxProvinces + 1>;

// Land linked across a strait: the two provinces do not touch on the picture.
const std::set<Pair> kStraits = {{"den", "swe"}};

struct Pixel {
    int x = 0;
    int y = 0;
};

// The pixel under a point given as fractions of the map's size; points off the map give
// a pixel off it.
Pixel pixelOf(const ProvinceIndex& index, float u, float v) {
    const auto coordinate = [](float fraction, int size) {
        const float at = std::floor(fraction * static_cast<float>(size));
        return at >= 0 && at < static_cast<float>(size) ? static_cast<int>(at) : -1;
    };
    return {coordinate(u, index.width), coordinate(v, index.height)};
}

bool onMap(const ProvinceIndex& index, Pixel pixel) {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < index.width && pixel.y < index.height;
}

std::string keyOf(const Game& game, int record) {
    return std::string(ProvinceKey(game.provinces[record].abbrev));
}

bool ofProvince(const Game& game, int pixelRecord, int record) {
    return pixelRecord != 0 &&
           SameProvince(game.provinces[pixelRecord].abbrev, game.provinces[record].abbrev);
}

std::vector<HitShare> hitShares(const Game& game, const ProvinceIndex& index) {
    std::vector<HitShare> byRecord(static_cast<std::size_t>(game.provinces.count()) + 1);
    for (int y = 0; y < index.height; ++y) {
        for (int x = 0; x < index.width; ++x) {
            const int p = index.at(x, y);
            if (p == 0) {
                continue;
            }
            const float u = (static_cast<float>(x) + 0.5F) / static_cast<float>(index.width);
            const float v = (static_cast<float>(y) + 0.5F) / static_cast<float>(index.height);
            const int found = ProvinceAt(game, &index, ClickTarget::AnyRecord, u, v);
            HitShare& share = byRecord[static_cast<std::size_t>(p)];
            share.hits += ofProvince(game, found, p) ? 1 : 0;
            ++share.pixels;
        }
    }
    std::vector<HitShare> shares;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        if (!IsCoast(game.provinces[p].abbrev)) {
            HitShare share = byRecord[static_cast<std::size_t>(p)];
            share.province = p;
            shares.push_back(share);
        }
    }
    return shares;
}

std::vector<PointOutside> pointsOutside(const Game& game, const ProvinceIndex& index) {
    std::vector<PointOutside> outside;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& record = game.provinces[p];
        for (const auto& [point, u, v] : {std::tuple{MapPoint::Label, record.x1, record.y1},
                                          std::tuple{MapPoint::Unit, record.x2, record.y2}}) {
            const Pixel pixel = pixelOf(index, u, v);
            const int at = index.at(pixel.x, pixel.y);
            if (!ofProvince(game, at, p)) {
                outside.push_back({p, point, pixel.x, pixel.y, onMap(index, pixel), at});
            }
        }
    }
    return outside;
}

float pixelDistance(const ProvinceIndex& index, float u1, float v1, float u2, float v2) {
    const double dx = (u1 - u2) * static_cast<float>(index.width);
    const double dy = (v1 - v2) * static_cast<float>(index.height);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::vector<UnitNearerOtherLabel> unitsNearerOtherLabel(const Game& game,
                                                        const ProvinceIndex& index) {
    std::vector<UnitNearerOtherLabel> found;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& record = game.provinces[p];
        UnitNearerOtherLabel nearest{
            p, 0, pixelDistance(index, record.x2, record.y2, record.x1, record.y1), 0};
        for (int q = 1; q <= game.provinces.count(); ++q) {
            const Province& other = game.provinces[q];
            if (SameProvince(other.abbrev, record.abbrev)) {
                continue;
            }
            const float d = pixelDistance(index, record.x2, record.y2, other.x1, other.y1);
            if (d <= nearest.ownDistance && (nearest.other == 0 || d < nearest.otherDistance)) {
                nearest.other = q;
                nearest.otherDistance = d;
            }
        }
        if (nearest.other != 0) {
            found.push_back(nearest);
        }
    }
    return found;
}

std::vector<UnitNearBorder> unitsNearBorder(const Game& game, const ProvinceIndex& index) {
    constexpr int kReach = kUnitBorderClearance;
    std::vector<UnitNearBorder> found;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Pixel unit = pixelOf(index, game.provinces[p].x2, game.provinces[p].y2);
        int nearest = kReach * kReach + 1;
        UnitNearBorder problem{p, 0, 0, true, 0, 0};
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const Pixel pixel{unit.x + dx, unit.y + dy};
                const int at = index.at(pixel.x, pixel.y);
                const int squared = dx * dx + dy * dy;
                if (squared < nearest && !ofProvince(game, at, p)) {
                    nearest = squared;
                    problem = {
                        p,       pixel.x,
                        pixel.y, onMap(index, pixel),
                        at,      static_cast<float>(std::sqrt(static_cast<double>(squared)))};
                }
            }
        }
        if (nearest <= kReach * kReach) {
            found.push_back(problem);
        }
    }
    return found;
}

Pair ordered(std::string a, std::string b) {
    return a < b ? Pair{std::move(a), std::move(b)} : Pair{std::move(b), std::move(a)};
}

// Pixel edges shared by two different provinces, by their keys.
std::map<Pair, int> drawnBorders(const Game& game, const ProvinceIndex& index) {
    std::map<Pair, int> borders;
    for (int y = 0; y < index.height; ++y) {
        for (int x = 0; x < index.width; ++x) {
            const int a = index.at(x, y);
            if (a == 0) {
                continue;
            }
            for (const int b : {index.at(x + 1, y), index.at(x, y + 1)}) {
                if (b != 0 && !ofProvince(game, b, a)) {
                    ++borders[ordered(keyOf(game, a), keyOf(game, b))];
                }
            }
        }
    }
    return borders;
}

// Linked pairs of whole provinces (coasts folded into their province).
std::set<Pair> linkedPairs(const Game& game, const Links& links) {
    std::set<Pair> pairs;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        for (const int q : links[static_cast<std::size_t>(p)]) {
            if (q != 0 && !ofProvince(game, q, p)) {
                pairs.insert(ordered(keyOf(game, p), keyOf(game, q)));
            }
        }
    }
    return pairs;
}

bool landPair(const Pair& pair) {
    return !IsSeaArea(pair.first) && !IsSeaArea(pair.second);
}

bool seaPair(const Pair& pair) {
    return !landPair(pair);
}

// Every pair of the kind must be drawn touching exactly when it is linked.
void compareBorders(const std::map<Pair, int>& drawn, const std::set<Pair>& linked,
                    bool (*ofKind)(const Pair&), std::vector<BorderMismatch>& mismatches) {
    for (const Pair& pair : linked) {
        if (!ofKind(pair)) {
            continue;
        }
        const auto it = drawn.find(pair);
        const int length = it == drawn.end() ? 0 : it->second;
        if (kStraits.count(pair) != 0) {
            if (length != 0) {
                mismatches.push_back(
                    {pair.first, pair.second, length, BorderProblem::StraitTouching});
            }
        } else if (length < kMinBorderLength) {
            mismatches.push_back(
                {pair.first, pair.second, length, BorderProblem::LinkedButHardlyTouching});
        }
    }
    for (const auto& [pair, length] : drawn) {
        if (ofKind(pair) && linked.count(pair) == 0) {
            mismatches.push_back(
                {pair.first, pair.second, length, BorderProblem::TouchingButNotLinked});
        }
    }
}

std::vector<BorderMismatch> borderMismatches(const Game& game, const ProvinceIndex& index) {
    const std::map<Pair, int> drawn = drawnBorders(game, index);
    std::vector<BorderMismatch> mismatches;
    compareBorders(drawn, linkedPairs(game, game.armyLinks), landPair, mismatches);
    compareBorders(drawn, linkedPairs(game, game.fleetLinks), seaPair, mismatches);
    return mismatches;
}

} // namespace

std::size_t MapCheckReport::problems() const {
    std::size_t count = pointsOutside.size() + unitsNearerOtherLabel.size() +
                        unitsNearBorder.size() + borderMismatches.size();
    for (const HitShare& share : hitShares) {
        count += share.passes() ? 0 : 1;
    }
    return count;
}

MapCheckReport CheckMap(const Game& game, const ProvinceIndex& index) {
    return {hitShares(game, index), pointsOutside(game, index), unitsNearerOtherLabel(game, index),
            unitsNearBorder(game, index), borderMismatches(game, index)};
}

} // namespace wem
