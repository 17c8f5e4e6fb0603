// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "PolicyQuestions.h"
#include "StageLines.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"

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

// Runs the resolution of the Stage; false when it was stopped.
bool resolveStage(Game& game, Questions& questions, Rules rules) {
    if (game.stage == "moves") {
        return Resolve(game, questions, rules);
    }
    if (game.stage == "retreats") {
        return ResolveRetreats(game, questions, rules);
    }
    return ResolveAdjustments(game, questions, rules);
}

// wem-cli resolve IN OUT [--orders FILE] [--yes|--no] [--rules wem|standard]: resolves
// IN's stage with the lines of FILE by the rules (the WEM rules unless told) and writes the
// situation after it to OUT; nothing is written when a question's answer or an error stops
// the resolution.
int runResolve(const Invocation& invocation) {
    const PolicyQuestions::Policy policy = answerPolicy(invocation);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    const std::vector<std::string> lines = OrderFileLines(invocation);
    if (policy == PolicyQuestions::Policy::AskTerminal && StdinWasRead()) {
        throw InputError("stdin holds an input, so it cannot answer questions: give --yes or --no");
    }
    const Rules rules = RulesOption(invocation);
    WarnSkippedLines(invocation, EnterStageLines(game, lines));
    PolicyQuestions questions(policy);
    if (!resolveStage(game, questions, rules)) {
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
    .notes = "A line of FILE that is not read as a line of the stage is skipped, with a\n"
             "warning on stderr naming its number.\n",
};

} // namespace wem::cli
