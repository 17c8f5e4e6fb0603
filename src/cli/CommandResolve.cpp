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
#include <variant>

namespace wem::cli {

namespace {

struct ResolveOptions {
    std::string in;
    std::string out;
    std::string ordersFile; // "" for none
    PolicyQuestions::Policy policy = PolicyQuestions::Policy::AskTerminal;
    std::optional<Rules> rules; // --rules, WEM rules when not given
};

[[noreturn]] void badUsage() {
    throw InputError(std::string("usage: wem-cli [--data DIR] resolve ") + kResolveCommand.usage);
}

void choosePolicy(ResolveOptions& options, PolicyQuestions::Policy policy) {
    if (options.policy != PolicyQuestions::Policy::AskTerminal) {
        badUsage(); // --yes and --no together, or either twice
    }
    options.policy = policy;
}

ResolveOptions parseOptions(const std::vector<std::string>& words) {
    ResolveOptions options;
    std::vector<std::string> files;
    bool ordersGiven = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--orders") {
            if (ordersGiven || i + 1 >= words.size()) {
                badUsage();
            }
            options.ordersFile = words[++i];
            ordersGiven = true;
        } else if (words[i] == "--yes") {
            choosePolicy(options, PolicyQuestions::Policy::AnswerYes);
        } else if (words[i] == "--no") {
            choosePolicy(options, PolicyQuestions::Policy::AnswerNo);
        } else if (words[i] == "--rules") {
            if (options.rules || i + 1 >= words.size()) {
                badUsage();
            }
            options.rules = RulesFromKey(words[++i]);
            if (!options.rules) {
                badUsage();
            }
        } else {
            files.push_back(words[i]);
        }
    }
    if (files.size() != 2) {
        badUsage();
    }
    options.in = files[0];
    options.out = files[1];
    return options;
}

std::vector<std::string> orderFileLines(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    auto text = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&text)) {
        throw InputError(error->message());
    }
    return SplitLines(std::get<std::string>(text));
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
    const ResolveOptions options = parseOptions(invocation.arguments);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, options.in, invocation.dataFolder);
    const std::vector<std::string> lines = orderFileLines(options.ordersFile);
    PolicyQuestions questions(options.policy, std::cerr, std::cin);
    if (!resolveStage(game, lines, questions, options.rules.value_or(Rules::Wem))) {
        return kExitStopped;
    }
    WriteGame(game, options.out);
    return kExitOk;
}

} // namespace

const Command kResolveCommand = {
    "resolve", "IN OUT [--orders FILE] [--yes|--no] [--rules wem|standard]", runResolve};

} // namespace wem::cli
