// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageLines.h"

#include "CliSupport.h"
#include "model/ItemFormat.h"
#include "model/OrderText.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"
#include "orders/EnterLine.h"
#include "orders/ImportOrders.h"

#include <cstdio>
#include <iostream>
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
            throw InputError(reason + ": " + line);
        }
        if (EnterLine(list, line) < 0 && !trimBlanks(line).empty()) {
            skipped.note(static_cast<int>(n) + 1, trimBlanks(line));
        }
    }
    return skipped;
}

// The text as a terminal shows it safely: a control character, or any byte of 128 and
// above when the text is no UTF-8, becomes \xNN.
std::string printable(const std::string& text) {
    const bool utf8 = IsValidUtf8(text);
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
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
    return SplitLines(ReadInput(invocation.value("--orders")));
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
        std::cerr << "wem-cli: warning: line " << line.number << " of " << shown
                  << " skipped: " << printable(line.text) << '\n';
    }
}

} // namespace wem::cli
