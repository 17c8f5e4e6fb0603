// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Console.h"
#include "StageLines.h"
#include "model/OrderText.h"
#include "orders/CheckOrderLines.h"
#include "phases/CheckPhaseLines.h"

namespace wem::cli {

namespace {

constexpr int kExitLinesMarked = 4;

LineCheck checkStage(const Game& game, Rules rules) {
    if (game.stage == "moves") {
        return CheckOrderLines(game, game.orderList, rules);
    }
    if (game.stage == "retreats") {
        return CheckRetreatLines(game, game.retreatList, rules);
    }
    return CheckAdjustmentLines(game, game.adjustmentList, rules);
}

const SortedList& stageLines(const Game& game) {
    if (game.stage == "moves") {
        return game.orderList;
    }
    return game.stage == "retreats" ? game.retreatList : game.adjustmentList;
}

void printCheck(const Game& game, const LineCheck& check) {
    const SortedList& lines = stageLines(game);
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& verdict = check.verdicts[static_cast<std::size_t>(i)];
        PrintOut(trimBlanks(lines.at(i)) + '\t' + (verdict.empty() ? "ok" : verdict) + '\n');
    }
    for (int unit : check.unitsWithoutOrder) {
        PrintOut(unitDescription(game.units[unit]) + "\tunordered\n");
    }
    for (const CountryNote& note : check.countryNotes) {
        PrintOut(note.country + '\t' + note.words + '\n');
    }
}

// wem-cli check IN [--orders FILE] [--rules wem|standard]: the checks of IN's stage on
// its lines and FILE's, as resolve would make them, without resolving: each line with "ok"
// or the words the resolution would write or ask about, then each unit without an order
// (and, for adjustments, each country whose count is wrong).
int runCheck(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    const Rules rules = RulesOption(invocation);
    WarnSkippedLines(invocation, EnterStageLines(game, OrderFileLines(invocation)));
    const LineCheck check = checkStage(game, rules);
    printCheck(game, check);
    FlushStdout();
    return check.allOk() ? kExitOk : kExitLinesMarked;
}

} // namespace

const Command kCheckCommand = {
    .name = "check",
    .operands = "IN",
    .summary = "Checks IN's stage and FILE's lines as resolve would; resolves nothing.",
    .options =
        {
            {"--orders", "FILE", "the order, retreat or adjustment lines, read as Import does"},
            {"--rules", "wem|standard", "the rules to check by (default wem)"},
        },
    .run = runCheck,
    .notes = "A line of FILE that is not read as a line of the stage is skipped, with a\n"
             "warning on stderr naming its number; it is no order line, so it leaves the\n"
             "exit status as it is.\n",
};

} // namespace wem::cli
