// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "PolicyQuestions.h"
#include "model/ItemFormat.h"
#include "model/TextFile.h"
#include "orders/EnterLine.h"
#include "orders/ImportOrders.h"
#include "orders/Resolve.h"
#include "orders/Rules.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"

#include <iostream>
#include <optional>

namespace wem::cli {

namespace {

PolicyQuestions::Policy answerPolicy(const Invocation& invocation) {
    if (invocation.has("--yes") && invocation.has("--no")) {
        throw InputError("--yes and --no exclude each other");
    }
    if (invocation.has("--yes")) {
        return PolicyQuestions::Policy::AnswerYes;
    }
    return invocation.has("--no") ? PolicyQuestions::Policy::AnswerNo
                                  : PolicyQuestions::Policy::AskTerminal;
}

std::vector<std::string> orderFileLines(const Invocation& invocation) {
    if (!invocation.has("--orders")) {
        return {};
    }
    return SplitLines(ReadInput(invocation.value("--orders")));
}

// A line the game file could not keep is bad input, as the window refuses it on Enter.
void enterLines(SortedList& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) {
        const std::string reason = unstorableTextReason(line);
        if (!reason.empty()) {
            throw InputError(reason + ": " + line);
        }
        EnterLine(list, line);
    }
}

// Runs the resolution of the Stage; false when it was stopped.
bool resolveStage(Game& game, const std::vector<std::string>& lines, Questions& questions,
                  Rules rules) {
    if (game.stage == "moves") {
        ListOrderBox box(game.orderList);
        ImportOrders(game, lines, box);
        return Resolve(game, questions, rules);
    }
    if (game.stage == "retreats") {
        enterLines(game.retreatList, lines);
        return ResolveRetreats(game, questions, rules);
    }
    if (game.stage == "adjustments") {
        enterLines(game.adjustmentList, lines);
        return ResolveAdjustments(game, questions, rules);
    }
    throw InputError("the stage is \"" + game.stage +
                     "\": there is nothing to resolve (next starts the next season)");
}

// wem-cli resolve IN OUT [--orders FILE] [--yes|--no] [--rules wem|standard]: resolves
// IN's stage with the lines of FILE by the rules (the WEM rules unless told) and writes the
// situation after it to OUT; nothing is written when a question's answer or an error stops
// the resolution.
int runResolve(const Invocation& invocation) {
    const PolicyQuestions::Policy policy = answerPolicy(invocation);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    const std::vector<std::string> lines = orderFileLines(invocation);
    if (policy == PolicyQuestions::Policy::AskTerminal && StdinWasRead()) {
        throw InputError("stdin holds an input, so it cannot answer questions: give --yes or --no");
    }
    PolicyQuestions questions(policy, std::cerr, std::cin);
    if (!resolveStage(game, lines, questions, RulesOption(invocation))) {
        return kExitStopped;
    }
    WriteGame(game, invocation.operands[1]);
    return kExitOk;
}

} // namespace

const Command kResolveCommand = {
    .name = "resolve",
    .operands = "IN OUT",
    .summary = "Resolves IN's stage with its order lines and FILE's, writes OUT.",
    .options =
        {
            {"--orders", "FILE", "the order, retreat or adjustment lines, read as Import does"},
            {"--yes", nullptr, "answer every question Yes (and \"Yes to all\")"},
            {"--no", nullptr, "answer every question No (neither: the terminal is asked)"},
            {"--rules", "wem|standard", "the rules to resolve by (default wem)"},
        },
    .run = runResolve,
};

} // namespace wem::cli
