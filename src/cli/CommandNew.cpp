// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "game/StartPosition.h"

namespace wem::cli {

namespace {

// wem-cli new OUT: the starting position of start.dat.
int runNew(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    if (auto error = NewGame(game, invocation.dataFolder)) {
        throw InputError(error->message());
    }
    WriteGame(game, invocation.operands[0]);
    return kExitOk;
}

} // namespace

const Command kNewCommand = {
    .name = "new",
    .operands = "OUT",
    .summary = "Writes the starting position, as New sets it up.",
    .run = runNew,
};

} // namespace wem::cli
