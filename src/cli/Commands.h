#pragma once

// The commands of wem-cli, one file each (CommandNew.cpp, ...); main.cpp lists them.

#include "CliSupport.h"

namespace wem::cli {

extern const Command kNewCommand;
extern const Command kBlankCommand;
extern const Command kCopyCommand;

} // namespace wem::cli
