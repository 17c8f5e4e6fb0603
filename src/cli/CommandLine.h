// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of wem-cli: the program's own options, and the run of one command line.

#include "Command.h"

#include <span>
#include <vector>

namespace wem::cli {

// Taken before or after the command: --data DIR, --help (also -h), --version.
extern const std::vector<Option> kProgramOptions;

// Parses the words, then shows the help or the version, or runs the command, and turns its
// failures into the exit status and one "wem-cli: error: " line on stderr. Whatever was
// printed must reach stdout: when it cannot be written the exit status is 1.
int RunCommandLine(int argc, char** argv, std::span<const Command* const> commands);

} // namespace wem::cli
