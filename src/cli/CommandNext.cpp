// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliQuestions.h"
#include "Commands.h"
#include "game/SeasonControl.h"

namespace wem::cli {

namespace {

// wem-cli next IN OUT: the Next season command on IN's situation, written to OUT; after an
// Autumn of the last year it is refused as bad input.
int runNext(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    CliQuestions questions;
    if (!NextSeason(game, questions)) {
        throw InputError(questions.told());
    }
    WriteGame(game, invocation.operands[1]);
    return kExitOk;
}

} // namespace

const Command kNextCommand = {
    .name = "next",
    .operands = "IN OUT",
    .summary = "Next season: writes the moves of the season after IN's.",
    .run = runNext,
};

} // namespace wem::cli
