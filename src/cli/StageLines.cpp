// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageLines.h"

#include "CliSupport.h"
#include "Console.h"
#include "model/ItemFormat.h"
#include "model/OrderText.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"
#include "orders/EnterLine.h"
#include "orders/ImportOrders.h"

#include <optional>

namespace wem::cli {

namespace {

SkippedLines enterLines(SortedList& list, const std::vector<std::string>& lines) {
    list.clear();
    SkippedLines skipped;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string reason = unstorableTextReason(line);
        if (!reason.empty()) {
            throw InputError(reason + ": " + PrintableText(line));
        }
        if (EnterLine(list, line) < 0 && !trimBlanks(line).empty()) {
            skipped.note(static_cast<int>(n) + 1, trimBlanks(line));
        }
    }
    return skipped;
}

} // namespace

Rules RulesOption(const Invocation& invocation) {
    const std::optional<Rules> rules = RulesFromKey(invocation.value("--rules", "wem"));
    if (!rules) {
        throw InputError("--rules takes wem or standard");
    }
    return *rules;
}

std::vector<std::string> OrderFileLines(const Invocation& invocation) {
    if (!invocation.has("--orders")) {
        return {};
    }
    return SplitLines(DecodedText(ReadInput(invocation.value("--orders"))));
}

SkippedLines EnterStageLines(Game& game, const std::vector<std::string>& lines) {
    if (game.stage == "moves") {
        ListOrderBox box(game.orderList);
        SkippedLines skipped;
        ImportOrders(game, lines, box, &skipped);
        return skipped;
    }
    if (game.stage == "retreats") {
        return enterLines(game.retreatList, lines);
    }
    if (game.stage == "adjustments") {
        return enterLines(game.adjustmentList, lines);
    }
    throw InputError("the stage is \"" + game.stage +
                     "\": there is nothing to resolve (next starts the next season)");
}

void WarnSkippedLines(const Invocation& invocation, const SkippedLines& skipped) {
    const std::string file = invocation.value("--orders");
    const std::string shown = file == kStdio ? "stdin" : file;
    for (const SkippedLine& line : skipped.lines) {
        PrintError("wem-cli: warning: line " + std::to_string(line.number) + " of " + shown +
                   " skipped: " + PrintableText(line.text) + '\n');
    }
}

} // namespace wem::cli
