// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ResultLines.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/OrderSyntax.h"
#include "phases/AdjustmentOrders.h"
#include "report/SeasonReport.h"

#include <optional>
#include <string_view>

namespace wem {

namespace {

// A game-text line cut into its order and what the resolutions wrote after it: "  " +
// order (+ "  "), or "[ " + order + " ]  " + result and any retreat words.
struct CutLine {
    bool failed = false;
    std::string orderText;
    std::string after;
};

std::optional<CutLine> cutLine(std::string_view line) {
    if (line.starts_with("[ ")) {
        const std::size_t close = line.rfind(" ]  ");
        if (close == std::string_view::npos || close < 2) {
            return std::nullopt;
        }
        return CutLine{true, trimBlanks(line.substr(2, close - 2)),
                       trimBlanks(line.substr(close + 4))};
    }
    if (line.starts_with("  ")) {
        return CutLine{false, trimBlanks(line.substr(2)), ""};
    }
    return std::nullopt;
}

// The location after the last "retreat " of the retreat words.
int retreatDestination(const Game& game, std::string_view after) {
    const std::size_t retreat = after.rfind("retreat ");
    if (retreat == std::string_view::npos) {
        return 0;
    }
    const std::string rest = trimBlanks(after.substr(retreat + 8));
    return FindProvince(game, std::string_view(rest).substr(0, rest.find(' ')));
}

// A dislodged unit's line: "dislodged", then what its retreat did, if it came yet.
void readDislodgement(const Game& game, std::string_view after, ResultLine& line) {
    line.destinationRecord = retreatDestination(game, after);
    if (after.ends_with(" failed disband")) {
        line.outcome = Outcome::FailedRetreat;
    } else if (after.ends_with(" disband")) {
        line.outcome = Outcome::Disbanded;
        line.destinationRecord = 0;
    } else if (line.destinationRecord != 0) {
        line.outcome = Outcome::Retreated;
    } else {
        line.outcome = Outcome::Dislodged;
    }
}

Order splitWith(void (*split)(Order&), const std::string& text) {
    Order order;
    order.text = text;
    split(order);
    return order;
}

Outcome movementOutcome(const CutLine& cut, bool move) {
    if (!cut.failed) {
        return move ? Outcome::Moved : Outcome::Stood;
    }
    if (cut.after == "cut") {
        return Outcome::CutSupport;
    }
    if (cut.after.empty() || cut.after == "convoy failed") {
        return move ? Outcome::FailedMove : Outcome::Failed;
    }
    return Outcome::Rejected;
}

void readMovement(const Game& game, const CutLine& cut, ResultLine& line) {
    const Order order = splitWith(SplitOrder, cut.orderText);
    const bool move = order.kind == "-";
    line.unitRecord = FindProvince(game, order.location);
    line.destinationRecord = move ? FindProvince(game, order.location2) : 0;
    if (cut.failed && cut.after.starts_with("dislodged")) {
        readDislodgement(game, cut.after, line);
    } else {
        line.outcome = movementOutcome(cut, move);
    }
}

Outcome adjustmentOutcome(const CutLine& cut, const std::string& kind) {
    if (cut.failed) {
        return Outcome::Rejected;
    }
    if (kind == "BUILD") {
        return Outcome::Built;
    }
    return kind == "DISBAND" ? Outcome::Removed : Outcome::Stood;
}

void readAdjustment(const Game& game, const CutLine& cut, ResultLine& line) {
    const Order order = splitWith(SplitAdjustmentOrder, cut.orderText);
    line.unitRecord = FindProvince(game, order.location);
    line.outcome = adjustmentOutcome(cut, order.kind);
}

bool isBounce(const ResultLine& line, const std::string& after) {
    return line.outcome == Outcome::FailedMove && after.empty() && line.destinationRecord != 0;
}

// Failed moves with no reason given that aimed at one province stood each other off.
void markStandoffs(const Game& game, std::vector<ResultLine>& lines,
                   const std::vector<std::string>& afters) {
    std::vector<bool> standoff(lines.size(), false);
    for (std::size_t a = 0; a < lines.size(); ++a) {
        for (std::size_t b = 0; b < lines.size(); ++b) {
            if (a != b && isBounce(lines[a], afters[a]) && isBounce(lines[b], afters[b]) &&
                SameProvince(game.provinces[lines[a].destinationRecord].abbrev,
                             game.provinces[lines[b].destinationRecord].abbrev)) {
                standoff[a] = true;
            }
        }
    }
    for (std::size_t a = 0; a < lines.size(); ++a) {
        if (standoff[a]) {
            lines[a].outcome = Outcome::Standoff;
        }
    }
}

} // namespace

std::vector<ResultLine> SeasonResultLines(const Game& game) {
    const int movementLines = MovementLineCount(game);
    std::vector<ResultLine> lines;
    std::vector<std::string> afters;
    for (const ReportLine& reported : SeasonReportLines(game)) {
        ResultLine line;
        line.text = reported.text;
        line.gameTextLine = reported.gameTextLine;
        std::string after;
        if (reported.gameTextLine != 0) {
            if (const std::optional<CutLine> cut = cutLine(game.gameText[reported.gameTextLine])) {
                line.orderText = cut->orderText;
                after = cut->after;
                if (reported.gameTextLine <= movementLines) {
                    readMovement(game, *cut, line);
                } else {
                    readAdjustment(game, *cut, line);
                }
            }
        }
        lines.push_back(std::move(line));
        afters.push_back(std::move(after));
    }
    markStandoffs(game, lines, afters);
    return lines;
}

} // namespace wem
