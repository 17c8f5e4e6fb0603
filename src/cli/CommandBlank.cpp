#include "Commands.h"
#include "game/StartPosition.h"

namespace wem::cli {

namespace {

// wem-cli blank OUT: an empty board, every home location owned by its country.
int runBlank(const Invocation& invocation) {
    RequireArguments(invocation, 1, kBlankCommand);
    Game game = LoadMap(invocation.dataFolder);
    if (auto error = BlankGame(game, invocation.dataFolder)) {
        throw InputError(error->message());
    }
    WriteGame(game, invocation.arguments[0]);
    return kExitOk;
}

} // namespace

const Command kBlankCommand = {"blank", "OUT", runBlank};

} // namespace wem::cli
