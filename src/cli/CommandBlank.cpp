// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "game/StartPosition.h"

namespace wem::cli {

namespace {

// wem-cli blank OUT: an empty board, every home location owned by its country.
int runBlank(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    if (auto error = BlankGame(game, invocation.dataFolder)) {
        throw InputError(error->message());
    }
    WriteGame(game, invocation.operands[0]);
    return kExitOk;
}

} // namespace

const Command kBlankCommand = {
    .name = "blank",
    .operands = "OUT",
    .summary = "Writes an empty board, as Blank sets it up.",
    .run = runBlank,
};

} // namespace wem::cli
