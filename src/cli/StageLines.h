// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What resolve and check share: the rules of --rules, and the lines of --orders entered
// into the list of IN's stage.

#include "Command.h"
#include "model/Game.h"
#include "orders/Rules.h"
#include "orders/SkippedLines.h"

#include <string>
#include <vector>

namespace wem::cli {

// --rules wem|standard, the WEM rules when not given; InputError for another value.
Rules RulesOption(const Invocation& invocation);

// The lines of the --orders FILE, none without it.
std::vector<std::string> OrderFileLines(const Invocation& invocation);

// For "moves" the lines join the saved order lines as Import enters them; for "retreats"
// and "adjustments" they are the stage's lines, each entered as Enter takes it (a line the
// game file could not keep is bad input). Any other stage is bad input: there is nothing
// to resolve. Returns the lines that were not entered: those Import skips, and for retreats
// and adjustments every line but a blank one that Enter does not take (no ")").
SkippedLines EnterStageLines(Game& game, const std::vector<std::string>& lines);

// One "wem-cli: warning: " line on stderr for each skipped line of the --orders FILE: its
// number and its text, control characters and bytes that are no UTF-8 shown as \xNN.
void WarnSkippedLines(const Invocation& invocation, const SkippedLines& skipped);

} // namespace wem::cli
