// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What resolve and check share: the rules of --rules, and the lines of --orders entered
// into the list of IN's stage.

#include "Command.h"
#include "model/Game.h"
#include "orders/Rules.h"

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
// to resolve.
void EnterStageLines(Game& game, const std::vector<std::string>& lines);

} // namespace wem::cli
