// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the words of wem-cli's command line against the command table: the command named,
// its operands, and the options given, the program's and the command's alike, before or
// after the command, as "--name VALUE" or "--name=VALUE". "--" ends the options; "-" is an
// operand (stdin or stdout).

#include "Command.h"

#include <span>
#include <string>
#include <vector>

namespace wem::cli {

struct ParsedCommandLine {
    const Command* command = nullptr; // null when no known command was named
    Invocation invocation;            // operands and options; the caller sets the data folder
    std::string error;                // the first fault of the words, one line; "" when none
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   std::span<const Command* const> commands);

} // namespace wem::cli
