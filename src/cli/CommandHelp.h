// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What --help shows, and the usage line of the messages about a bad command line.

#include "Command.h"

#include <span>
#include <string>

namespace wem::cli {

// "usage: wem-cli [--data DIR] NAME OPERANDS [OPTIONS...]".
std::string UsageLine(const Command& command);

// wem-cli --help: the usage and summary of every command, the program's options.
std::string ProgramHelp(std::span<const Command* const> commands);

// wem-cli COMMAND --help: the command's usage, summary and options.
std::string CommandHelp(const Command& command);

} // namespace wem::cli
