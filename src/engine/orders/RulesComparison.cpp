// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/RulesComparison.h"

#include "explain/ExplainSeason.h"
#include "game/YesToEverything.h"
#include "orders/OrderSyntax.h"
#include "orders/Resolve.h"

#include <vector>

namespace wem {

namespace {

struct ResultLine {
    bool failed = false;
    std::string order;
    std::string result;
};

// "[ text ]  result" for a failed order, "  text  " otherwise (an order that stood has
// no result word).
ResultLine readResultLine(const std::string& line) {
    ResultLine read;
    read.failed = line.starts_with("[ ");
    if (read.failed) {
        const auto close = line.rfind(" ]  ");
        read.order = line.substr(2, close == std::string::npos ? 0 : close - 2);
        read.result = close == std::string::npos ? "" : line.substr(close + 4);
    } else if (line.size() >= 4) {
        read.order = line.substr(2, line.size() - 4);
    }
    return read;
}

std::string whatItDid(const std::string& orderText) {
    Order order;
    order.text = orderText;
    SplitOrder(order);
    if (order.kind == "-") {
        return "moves";
    }
    if (order.kind == "S") {
        return "supports";
    }
    return order.kind == "C" ? "convoys" : "holds";
}

std::vector<std::string> resultLines(const Game& resolved) {
    return {resolved.gameText.begin(), resolved.gameText.end()};
}

} // namespace

Rules OtherRules(Rules rules) {
    return rules == Rules::Standard ? Rules::Wem : Rules::Standard;
}

std::optional<Game> ResolvedCopy(const Game& beforeResolve, Rules rules) {
    if (beforeResolve.stage != "moves") {
        return std::nullopt;
    }
    Game copy = beforeResolve;
    YesToEverything questions;
    if (!Resolve(copy, questions, rules)) {
        return std::nullopt;
    }
    return copy;
}

namespace {

// The orders already in the Orders table, as a season start found again holds them.
std::optional<Game> resolvedLoadedCopy(const Game& beforeResolve, Rules rules) {
    Game copy = beforeResolve;
    YesToEverything questions;
    if (!ResolveLoadedOrders(copy, questions, rules)) {
        return std::nullopt;
    }
    return copy;
}

} // namespace

std::string OrderOutcome(const std::string& resultLine) {
    const ResultLine read = readResultLine(resultLine);
    if (!read.result.empty()) {
        return read.result;
    }
    return read.failed ? "fails" : whatItDid(read.order);
}

namespace {

// The orders of `inForce`'s movement lines whose outcome `other` writes differently.
std::vector<OutcomeDifference> differencesBetween(const std::optional<Game>& inForce,
                                                  const std::optional<Game>& other) {
    if (!inForce || !other) {
        return {};
    }
    const std::vector<std::string> otherLines = resultLines(*other);
    std::vector<bool> matched(otherLines.size(), false);
    std::vector<OutcomeDifference> differences;
    const std::vector<std::string> lines = resultLines(*inForce);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        OutcomeDifference difference{static_cast<int>(i) + 1, readResultLine(lines[i]).order,
                                     OrderOutcome(lines[i]), ""};
        for (std::size_t k = 0; k < otherLines.size(); ++k) {
            if (!matched[k] && readResultLine(otherLines[k]).order == difference.order) {
                matched[k] = true;
                difference.otherOutcome = OrderOutcome(otherLines[k]);
                break;
            }
        }
        if (difference.outcome != difference.otherOutcome) {
            differences.push_back(difference);
        }
    }
    return differences;
}

} // namespace

std::vector<OutcomeDifference> CompareMovementOutcomes(const Game& beforeResolve, Rules rules) {
    return differencesBetween(ResolvedCopy(beforeResolve, rules),
                              ResolvedCopy(beforeResolve, OtherRules(rules)));
}

std::optional<FoundDifferences> CompareFoundOutcomes(const Game& resolved, Rules rules) {
    const std::optional<FoundSeasonStart> found = FindSeasonStart(resolved, rules);
    if (!found) {
        return std::nullopt;
    }
    return FoundDifferences{
        found->rules,
        differencesBetween(resolvedLoadedCopy(found->beforeResolve, found->rules),
                           resolvedLoadedCopy(found->beforeResolve, OtherRules(found->rules)))};
}

} // namespace wem
