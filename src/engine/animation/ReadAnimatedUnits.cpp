// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/ReadAnimatedUnits.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace wem {

namespace {

constexpr std::string_view kAdjustmentsHeading = "ADJUSTMENTS";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// The unit of a line: the type letter and the first bracketed location, "A(lon)".
struct BracketedUnit {
    std::string desc;
    int province = 0;
    std::size_t open = 0;
    std::size_t close = 0;
};

std::optional<BracketedUnit> bracketedUnit(const Game& game, std::string_view line) {
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || open == 0 ||
        close < open) {
        return std::nullopt;
    }
    const int province = FindProvince(game, line.substr(open + 1, close - open - 1));
    if (province == 0) {
        return std::nullopt;
    }
    return BracketedUnit{std::string(line.substr(open - 1, close - open + 2)), province, open,
                         close};
}

AnimatedUnit unitAt(const BracketedUnit& named, int country, int lineNumber) {
    AnimatedUnit unit;
    unit.desc = named.desc;
    unit.country = country;
    unit.textLine = lineNumber;
    unit.fromProvince = unit.targetProvince = unit.finalProvince = named.province;
    return unit;
}

// A move shows as "-" near the start of what follows the unit; its destination is the word
// after the line's first "-", up to a blank or the "]" of a failed order.
void readMove(const Game& game, std::string_view line, std::size_t close, AnimatedUnit& unit) {
    const std::string rest = trimBlanks(line.substr(close + 1));
    if (!contains(std::string_view(rest).substr(0, 7), "-")) {
        return;
    }
    const std::string afterDash = trimBlanks(line.substr(line.find('-') + 1));
    const std::string_view dest =
        std::string_view(afterDash).substr(0, afterDash.find_first_of(" ]"));
    const int target = FindProvince(game, dest);
    if (target == 0) {
        return; // a destination that names no location cannot be shown: the unit stays
    }
    unit.action = "move";
    unit.targetProvince = unit.finalProvince = target;
    if (!unit.succeeded) {
        unit.action = "full bounce";
        unit.finalProvince = unit.fromProvince;
    }
}

// The retreat words that the retreat resolution appended. A dislodged unit without them had
// its retreat rejected and was removed, just as one that disbanded.
void readRetreat(const Game& game, std::string_view line, AnimatedUnit& unit) {
    if (contains(line, "disband")) {
        unit.retreat = -1;
        return;
    }
    const std::size_t retreat = line.find("retreat");
    if (retreat == std::string_view::npos) {
        if (line.ends_with("dislodged")) {
            unit.retreat = -1;
        }
        return;
    }
    const std::string after = trimBlanks(line.substr(retreat + 7));
    const int dest = FindProvince(game, firstWord(after));
    if (dest != 0) {
        unit.retreat = unit.finalProvince = dest;
    }
}

std::optional<AnimatedUnit> readMovementLine(const Game& game, std::string_view line,
                                             int lineNumber) {
    if (contains(line, "no such unit") || contains(line, "syntax error")) {
        return std::nullopt;
    }
    const std::optional<BracketedUnit> named = bracketedUnit(game, line);
    if (!named || named->open < 5) {
        return std::nullopt;
    }
    const int country = FindCountry(game, line.substr(named->open - 5, 3));
    if (country == 0) {
        return std::nullopt;
    }
    AnimatedUnit unit = unitAt(*named, country, lineNumber);
    unit.succeeded = line.front() != '[';
    unit.cut = line.ends_with("cut");
    readMove(game, line, named->close, unit);
    readRetreat(game, line, unit);
    return unit;
}

// A removal takes the unit that ends the season on the location. A unit already gone after
// its dislodgement is not there to be removed.
void markRemoved(AnimatedUnits& units, int province) {
    for (AnimatedUnit& unit : units) {
        if (unit.finalProvince == province && unit.adjust == 0 && unit.retreat != -1) {
            unit.adjust = -1;
        }
    }
}

// An accepted adjustment line: country, keyword (both in any letter case), unit. Builds are
// added to units; false when the table is full.
bool readAdjustmentLine(const Game& game, std::string_view line, int lineNumber,
                        AnimatedUnits& units) {
    if (line.starts_with("[")) {
        return true;
    }
    const std::optional<BracketedUnit> named = bracketedUnit(game, line);
    if (!named) {
        return true;
    }
    const std::string trimmed = trimBlanks(line);
    const std::string_view country = firstWord(trimmed);
    const std::string keyword = upperCase(firstWord(trimBlanks(trimmed.substr(country.size()))));
    if (keyword == "DISBAND") {
        markRemoved(units, named->province);
    } else if (keyword == "BUILD") {
        const int builder = FindCountry(game, upperCase(country));
        if (builder != 0) {
            AnimatedUnit unit = unitAt(*named, builder, lineNumber);
            unit.adjust = 1;
            return units.append(unit);
        }
    }
    return true;
}

// The unit that a support (keyword " S ") or convoy (" C ") line names, as the last unit
// with that description; builds are not among them.
int namedUnit(const AnimatedUnits& units, std::string_view line, std::string_view keyword) {
    const std::size_t at = line.find(keyword);
    if (contains(line, "not used") || at == std::string_view::npos) {
        return 0;
    }
    std::string rest = trimBlanks(line.substr(at + 2));
    if (!contains(std::string_view(rest).substr(0, 3), "(")) {
        rest = trimBlanks(std::string_view(rest).substr(std::min<std::size_t>(3, rest.size())));
    }
    const std::string_view desc = firstWord(rest);
    int found = 0;
    for (int k = 1; k <= units.count(); ++k) {
        if (units[k].desc == desc && units[k].adjust != 1) {
            found = k;
        }
    }
    return found;
}

void linkSupportsAndConvoys(const Game& game, AnimatedUnits& units) {
    for (AnimatedUnit& unit : units) {
        const std::string& line = game.gameText[unit.textLine];
        unit.supportOf = namedUnit(units, line, " S ");
        unit.convoyOf = namedUnit(units, line, " C ");
    }
}

// Two units that tried to swap places bounce off each other half way.
void markHalfBounces(AnimatedUnits& units) {
    for (AnimatedUnit& unit : units) {
        if (unit.action != "full bounce") {
            continue;
        }
        const bool swapTried = std::any_of(units.begin(), units.end(), [&](const auto& other) {
            return other.targetProvince == unit.fromProvince &&
                   other.fromProvince == unit.targetProvince;
        });
        if (swapTried) {
            unit.action = "half bounce";
        }
    }
}

std::string tooManyUnitsText() {
    return "The season cannot be animated: its game text names more than " +
           std::to_string(kMaxAnimatedUnits) + " units.";
}

} // namespace

AnimatedUnitsRead readAnimatedUnits(const Game& game) {
    AnimatedUnitsRead read;
    bool adjustments = false;
    for (int line = 1; line <= game.gameText.count(); ++line) {
        const std::string& text = game.gameText[line];
        if (contains(text, kAdjustmentsHeading)) {
            adjustments = true;
            continue;
        }
        bool fits = true;
        if (adjustments) {
            fits = readAdjustmentLine(game, text, line, read.units);
        } else if (const std::optional<AnimatedUnit> unit = readMovementLine(game, text, line)) {
            fits = read.units.append(*unit);
        }
        if (!fits) {
            return {AnimatedUnits{}, tooManyUnitsText()};
        }
    }
    linkSupportsAndConvoys(game, read.units);
    markHalfBounces(read.units);
    return read;
}

} // namespace wem
