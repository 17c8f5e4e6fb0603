// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MapCheckText.h"

#include <cmath>
#include <cstdio>

namespace wem {

namespace {

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string pixelText(int x, int y) {
    std::string text = "(";
    text.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return text;
}

std::string abbrevOf(const Game& game, int record) {
    return game.provinces[record].abbrev;
}

std::string whatLiesThere(const Game& game, bool onMap, int pixelRecord) {
    if (!onMap) {
        return "off the map";
    }
    return pixelRecord == 0 ? "of no province" : "of " + abbrevOf(game, pixelRecord);
}

} // namespace

std::string HitShareLine(const Game& game, const HitShare& share) {
    if (share.pixels == 0) {
        return abbrevOf(game, share.province) + ": no pixels";
    }
    // Rounded down, so a share short of all pixels never shows as 100.0 %.
    const double percent = std::floor(1000.0 * share.hits / share.pixels) / 10.0;
    return abbrevOf(game, share.province) + ": " + std::to_string(share.hits) + " of " +
           std::to_string(share.pixels) + " pixels (" + oneDecimal(percent) + " %)";
}

std::string Describe(const Game& game, const HitShare& share) {
    if (share.pixels == 0) {
        return abbrevOf(game, share.province) + ": no pixel of the province picture is its own";
    }
    return abbrevOf(game, share.province) + ": the hit test gives another location on " +
           std::to_string(share.pixels - share.hits) + " of its " + std::to_string(share.pixels) +
           " pixels";
}

std::string Describe(const Game& game, const PointOutside& point) {
    return abbrevOf(game, point.record) + ": the " +
           (point.point == MapPoint::Label ? "label" : "unit") + " point " +
           pixelText(point.x, point.y) + " lies on a pixel " +
           whatLiesThere(game, point.onMap, point.pixelRecord);
}

std::string Describe(const Game& game, const UnitNearerOtherLabel& unit) {
    return abbrevOf(game, unit.record) + ": the unit point is " + oneDecimal(unit.ownDistance) +
           " px from its own label but " + oneDecimal(unit.otherDistance) +
           " px from the label of " + abbrevOf(game, unit.other);
}

std::string Describe(const Game& game, const UnitNearBorder& unit) {
    return abbrevOf(game, unit.record) + ": the unit point is " + oneDecimal(unit.distance) +
           " px from the border (pixel " + pixelText(unit.x, unit.y) + " " +
           whatLiesThere(game, unit.onMap, unit.pixelRecord) + "); units keep more than " +
           std::to_string(kUnitBorderClearance) + " px off it";
}

std::string Describe(const BorderMismatch& mismatch) {
    const std::string pair = mismatch.first + "-" + mismatch.second;
    const std::string length = std::to_string(mismatch.length) + " pixel edges";
    switch (mismatch.problem) {
    case BorderProblem::LinkedButHardlyTouching:
        return pair + ": linked, but they touch along only " + length + " (at least " +
               std::to_string(kMinBorderLength) + " needed)";
    case BorderProblem::StraitTouching:
        return pair + ": linked across a strait, but they touch along " + length;
    case BorderProblem::TouchingButNotLinked:
        return pair + ": they touch along " + length + " but are not linked";
    }
    return pair;
}

std::vector<std::string> FailureLines(const Game& game, const MapCheckReport& report) {
    std::vector<std::string> lines;
    for (const HitShare& share : report.hitShares) {
        if (!share.passes()) {
            lines.push_back(Describe(game, share));
        }
    }
    for (const PointOutside& point : report.pointsOutside) {
        lines.push_back(Describe(game, point));
    }
    for (const UnitNearerOtherLabel& unit : report.unitsNearerOtherLabel) {
        lines.push_back(Describe(game, unit));
    }
    for (const UnitNearBorder& unit : report.unitsNearBorder) {
        lines.push_back(Describe(game, unit));
    }
    for (const BorderMismatch& mismatch : report.borderMismatches) {
        lines.push_back(Describe(mismatch));
    }
    return lines;
}

std::string SummaryLine(const MapCheckReport& report) {
    const std::size_t problems = report.problems();
    if (problems == 0) {
        return "map check: every check passes";
    }
    return "map check: " + std::to_string(problems) + (problems == 1 ? " problem" : " problems");
}

} // namespace wem
