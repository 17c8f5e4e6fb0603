// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/ExplainSeason.h"

#include "game/YesToEverything.h"
#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "model/OrderText.h"
#include "orders/OrderSyntax.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentOrders.h"
#include "phases/CivilDisorder.h"
#include "phases/RetreatResolution.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace wem {

namespace {

bool isMovementLine(const std::string& line) {
    return line.starts_with("  ") || line.starts_with("[ ");
}

// The order text of a movement result line: "[ text ]  result..." or "  text  " (an
// order that stood has no result words), each perhaps followed by the retreat words. The
// result and the retreat words never hold " ]  ", an order's text may, and double blanks.
std::string orderTextOf(const std::string& line) {
    std::size_t end = std::string::npos;
    if (line.starts_with("[ ")) {
        end = line.rfind(" ]  ");
    } else if (line.ends_with("  ")) {
        end = line.size() - 2;
    } else {
        end = std::min(line.find("   retreat "), line.find("   disband"));
    }
    return end == std::string::npos || end < 2 ? line.substr(2) : line.substr(2, end - 2);
}

std::vector<std::string> movementLines(const Game& game) {
    std::vector<std::string> lines;
    for (const std::string& line : game.gameText) {
        if (!isMovementLine(line)) {
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

bool rejectedAs(const std::string& line, const std::string& result) {
    return line.starts_with("[ ") && line.ends_with(" ]  " + result);
}

// A line the checks refused before looking for its unit names a unit only when one that
// stood there at the season's start is still on the board.
bool stillOnTheBoard(const Game& resolved, const Order& order) {
    for (const Unit& unit : resolved.units) {
        if (unit.country == order.country && unit.type == order.unitType &&
            unit.origin == order.location) {
            return true;
        }
    }
    return false;
}

// The line of a hold order the checks added for a unit without one: the unit's
// description and " unordered; hold", standing or dislodged (a line the user wrote so is
// refused by the form check, and says so).
bool isHoldOfUnorderedUnit(const std::string& line, const Order& split) {
    const std::string text =
        split.country + " " + split.unitType + "(" + split.location + ") unordered; hold";
    return line == "  " + text + "  " || line.starts_with("[ " + text + " ]  dislodged");
}

// Where the unit a line names stood: the season's start of a unit still on the board in
// that province (the standard rules read a line with another coast as the unit's), else
// the line's location.
std::string startingPlace(const Game& resolved, const Order& order) {
    for (const Unit& unit : resolved.units) {
        if (unit.country == order.country && unit.type == order.unitType && !unit.origin.empty() &&
            SameProvince(unit.origin, order.location)) {
            return unit.origin;
        }
    }
    return order.location;
}

// The situation before the movement phase: the units the lines name, in the order they
// first appear, and the lines' order texts as the Orders table. Every line names a unit
// that stood there, whatever its fields (a game file may give a unit any), except one
// refused as no such unit or for its form with no such unit left on the board.
Game seasonStart(const Game& resolved, const std::vector<std::string>& lines) {
    Game start = resolved;
    start.units.clear();
    start.orders.clear();
    start.gameText.clear();
    start.orderList.clear();
    start.stage = "moves";
    for (const std::string& line : lines) {
        Order order;
        order.text = orderTextOf(line);
        SplitOrder(order);
        // The hold orders of unordered units come again from the checks, in units order.
        if (!isHoldOfUnorderedUnit(line, order)) {
            start.orders.append(order);
        }
        if (rejectedAs(line, "no such unit") ||
            (rejectedAs(line, "syntax error") && !stillOnTheBoard(resolved, order))) {
            continue;
        }
        Unit unit;
        unit.country = order.country;
        unit.type = order.unitType;
        unit.location = startingPlace(resolved, order);
        bool known = false;
        for (const Unit& other : start.units) {
            known = known || (other.country == unit.country && other.type == unit.type &&
                              SameProvince(other.location, unit.location));
        }
        if (!known && !start.units.full()) {
            start.units.append(unit);
        }
    }
    return start;
}

// Each line the resolution wrote again is the start of the stored line (the retreat phase
// appends to it).
bool sameMovementLines(const Game& again, const std::vector<std::string>& lines) {
    if (again.gameText.count() != static_cast<int>(lines.size())) {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(again.gameText[static_cast<int>(i) + 1])) {
            return false;
        }
    }
    return true;
}

struct Retreat {
    int line = 0;
    std::string unit;
    std::string destination; // empty for a disband
    bool failed = false;
};

// The words " retreat X", " retreat X failed disband" and " disband" appended to a line.
std::vector<Retreat> retreatsIn(int line, const std::string& unit, std::string appended) {
    std::vector<Retreat> retreats;
    while (!appended.empty()) {
        if (appended.starts_with(" disband")) {
            retreats.push_back({line, unit, "", false});
            appended.erase(0, 8);
        } else if (appended.starts_with(" retreat ")) {
            appended.erase(0, 9);
            const std::size_t end = appended.find(' ');
            Retreat retreat{line, unit, appended.substr(0, end), false};
            appended.erase(0, end == std::string::npos ? appended.size() : end);
            if (appended.starts_with(" failed disband")) {
                retreat.failed = true;
                appended.erase(0, 15);
            }
            retreats.push_back(retreat);
        } else {
            return {};
        }
    }
    return retreats;
}

std::vector<Retreat> retreatsOf(const Game& resolved, const Game& moved) {
    std::vector<Retreat> retreats;
    for (int i = 1; i <= resolved.gameText.count(); ++i) {
        const std::string& line = resolved.gameText[i];
        if (line == "ADJUSTMENTS") {
            break;
        }
        std::string unit;
        std::string appended;
        if (i <= moved.gameText.count()) {
            Order order;
            order.text = orderTextOf(line);
            SplitOrder(order);
            unit = order.country + " " + order.unitType + "(" + order.location + ")";
            appended = line.substr(moved.gameText[i].size());
        } else if (const std::size_t bang = line.find(" ! "); bang != std::string::npos) {
            unit = line.substr(0, bang);
            appended = line.substr(bang + 3);
        }
        for (const Retreat& retreat : retreatsIn(i, unit, appended)) {
            retreats.push_back(retreat);
        }
    }
    return retreats;
}

int dislodgedUnitNamed(const Game& game, const std::string& description) {
    for (int u = 1; u <= game.units.count(); ++u) {
        if (game.units[u].status == "dislodged" && unitDescription(game.units[u]) == description) {
            return u;
        }
    }
    return 0;
}

// The retreat phase decided again on the situation the moves left; nothing when the
// outcomes differ from the words written.
std::optional<std::vector<RetreatExplanation>> explainRetreats(const Game& resolved, Game moved,
                                                               Rules rules) {
    const std::vector<Retreat> retreats = retreatsOf(resolved, moved);
    moved.orders.clear();
    for (const Retreat& retreat : retreats) {
        Order order;
        order.kind = retreat.destination.empty() ? "DISBAND" : "RETREAT";
        order.location2 = retreat.destination;
        order.unitIndex = dislodgedUnitNamed(moved, retreat.unit);
        order.valid = order.unitIndex != 0;
        order.pending = order.valid;
        if (!order.valid || moved.orders.full()) {
            return std::nullopt;
        }
        moved.orders.append(order);
    }
    std::vector<RetreatExplanation> explained;
    CheckRetreatClashes(moved, rules, &explained);
    for (std::size_t k = 0; k < retreats.size(); ++k) {
        if (moved.orders[static_cast<int>(k) + 1].failed != retreats[k].failed) {
            return std::nullopt;
        }
        explained[k].line = retreats[k].line;
    }
    return explained;
}

// An accepted build or disband that the board does not show: carrying out stops at the
// build that finds the board full ("Too many units"), and leaves the lines after it (under
// the standard rules the builds after it) undone, their lines written as accepted.
bool leftUndone(const Game& resolved, const std::string& text) {
    if (!resolved.units.full()) {
        return false;
    }
    Order order;
    order.text = text;
    SplitAdjustmentOrder(order);
    if (order.kind == "DISBAND") {
        return FindUnitAt(resolved, order.location) != 0;
    }
    return order.kind == "BUILD" &&
           std::none_of(resolved.units.begin(), resolved.units.end(), [&](const Unit& unit) {
               return unit.country == order.country && unit.type == order.unitType &&
                      unit.location == order.location;
           });
}

std::vector<AdjustmentExplanation> explainAdjustments(const Game& resolved) {
    std::vector<AdjustmentExplanation> explained;
    bool inAdjustments = false;
    for (int at = 1; at <= resolved.gameText.count(); ++at) {
        const std::string& line = resolved.gameText[at];
        if (line == "ADJUSTMENTS") {
            inAdjustments = true;
            continue;
        }
        if (!inAdjustments) {
            continue;
        }
        AdjustmentExplanation e;
        e.line = at;
        if (line.starts_with("[ ")) {
            const std::size_t close = line.find(" ]  ", 2);
            e.outcome = AdjustmentOutcome::Rejected;
            e.text = line.substr(2, close == std::string::npos ? std::string::npos : close - 2);
            e.result = close == std::string::npos ? "" : line.substr(close + 4);
        } else {
            const std::size_t words = line.find("  ", 2);
            e.text = line.substr(2, words == std::string::npos ? std::string::npos : words - 2);
            e.result = words == std::string::npos ? "" : line.substr(words + 2);
            e.outcome = !e.result.empty()              ? AdjustmentOutcome::CivilDisorder
                        : leftUndone(resolved, e.text) ? AdjustmentOutcome::LeftUndone
                                                       : AdjustmentOutcome::CarriedOut;
            const std::size_t open = e.text.find('(');
            const std::size_t close = e.text.find(')', open);
            if (e.outcome == AdjustmentOutcome::CivilDisorder && open != std::string::npos &&
                close != std::string::npos) {
                e.distance = OwnedCentreDistance(resolved, e.text.substr(0, 3),
                                                 e.text.substr(open + 1, close - open - 1));
            }
        }
        explained.push_back(e);
    }
    return explained;
}

// Resolves the season start by the rules; true when that writes the movement lines again.
bool writesLinesAgain(Game& again, const std::vector<std::string>& lines, Rules rules,
                      SeasonExplanation* explanation) {
    YesToEverything yes;
    return ResolveLoadedOrders(again, yes, rules, explanation) && sameMovementLines(again, lines);
}

std::optional<SeasonExplanation> explainBy(const Game& resolved,
                                           const std::vector<std::string>& lines, Rules rules) {
    Game again = seasonStart(resolved, lines);
    SeasonExplanation explanation;
    if (!writesLinesAgain(again, lines, rules, &explanation)) {
        return std::nullopt;
    }
    if (auto retreats = explainRetreats(resolved, again, rules)) {
        explanation.retreats = std::move(*retreats);
    }
    explanation.adjustments = explainAdjustments(resolved);
    return explanation;
}

} // namespace

std::optional<SeasonExplanation> ExplainSeason(const Game& resolved, Rules rules) {
    if (resolved.stage == "moves" || !BoardReadsBack(resolved)) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = movementLines(resolved);
    if (lines.empty()) {
        // A season that began at its adjustments (a position set up by hand).
        std::vector<AdjustmentExplanation> adjustments = explainAdjustments(resolved);
        if (adjustments.empty()) {
            return std::nullopt;
        }
        return SeasonExplanation{rules, {}, {}, std::move(adjustments)};
    }
    if (auto explanation = explainBy(resolved, lines, rules)) {
        return explanation;
    }
    const Rules other = rules == Rules::Standard ? Rules::Wem : Rules::Standard;
    return explainBy(resolved, lines, other);
}

std::optional<FoundSeasonStart> FindSeasonStart(const Game& resolved, Rules rules) {
    if (resolved.stage == "moves" || !BoardReadsBack(resolved)) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = movementLines(resolved);
    if (lines.empty()) {
        return std::nullopt;
    }
    for (Rules tried : {rules, rules == Rules::Standard ? Rules::Wem : Rules::Standard}) {
        FoundSeasonStart found{seasonStart(resolved, lines), tried};
        Game again = found.beforeResolve;
        if (writesLinesAgain(again, lines, tried, nullptr)) {
            return found;
        }
    }
    return std::nullopt;
}

bool DescriptionReadsBack(const Unit& unit) {
    Order order;
    order.text = unitDescription(unit) + " hold";
    SplitOrder(order);
    return OrderNamesUnit(order, unit);
}

bool BoardReadsBack(const Game& game) {
    std::set<std::string> places;
    for (const Unit& unit : game.units) {
        // Any status but "dislodged" stands (a game file may give a unit any).
        const std::string place = unit.country + " " + unit.type + "(" +
                                  std::string(ProvinceKey(unit.location)) + ")" +
                                  (unit.status == "dislodged" ? " dislodged" : "");
        if (!DescriptionReadsBack(unit) || !places.insert(place).second) {
            return false;
        }
    }
    return true;
}

} // namespace wem
