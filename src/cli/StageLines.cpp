// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageLines.h"

#include "CliSupport.h"
#include "model/ItemFormat.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"
#include "orders/EnterLine.h"
#include "orders/ImportOrders.h"

#include <optional>

namespace wem::cli {

namespace {

void enterLines(SortedList& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) {
        const std::string reason = unstorableTextReason(line);
        if (!reason.empty()) {
            throw InputError(reason + ": " + PrintableText(line));
        }
        EnterLine(list, line);
    }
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

void EnterStageLines(Game& game, const std::vector<std::string>& lines) {
    if (game.stage == "moves") {
        ListOrderBox box(game.orderList);
        ImportOrders(game, lines, box);
    } else if (game.stage == "retreats") {
        enterLines(game.retreatList, lines);
    } else if (game.stage == "adjustments") {
        enterLines(game.adjustmentList, lines);
    } else {
        throw InputError("the stage is \"" + game.stage +
                         "\": there is nothing to resolve (next starts the next season)");
    }
}

} // namespace wem::cli
