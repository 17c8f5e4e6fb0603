// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

namespace wem::cli {

namespace {

// wem-cli copy IN OUT: reads a game file of any version and writes it as version 5.5.
int runCopy(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    WriteGame(game, invocation.operands[1]);
    return kExitOk;
}

} // namespace

const Command kCopyCommand = {
    .name = "copy",
    .operands = "IN OUT",
    .summary = "Reads a game file of any version and writes it as version 5.5.",
    .run = runCopy,
};

} // namespace wem::cli
