#include "Commands.h"
#include "game/SeasonControl.h"

namespace wem::cli {

namespace {

// wem-cli next IN OUT: the Next season command on IN's situation, written to OUT.
int runNext(const Invocation& invocation) {
    RequireArguments(invocation, 2, kNextCommand);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.arguments[0], invocation.dataFolder);
    NextSeason(game);
    WriteGame(game, invocation.arguments[1]);
    return kExitOk;
}

} // namespace

const Command kNextCommand = {"next", "IN OUT", runNext};

} // namespace wem::cli
