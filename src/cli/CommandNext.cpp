#include "CliQuestions.h"
#include "Commands.h"
#include "game/SeasonControl.h"

namespace wem::cli {

namespace {

// wem-cli next IN OUT: the Next season command on IN's situation, written to OUT; after an
// Autumn of the last year it is refused as bad input.
int runNext(const Invocation& invocation) {
    RequireArguments(invocation, 2, kNextCommand);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.arguments[0], invocation.dataFolder);
    CliQuestions questions;
    if (!NextSeason(game, questions)) {
        throw AlreadyReported{};
    }
    WriteGame(game, invocation.arguments[1]);
    return kExitOk;
}

} // namespace

const Command kNextCommand = {"next", "IN OUT", runNext};

} // namespace wem::cli
