#include "Commands.h"
#include "game/StartPosition.h"

namespace wem::cli {

namespace {

// wem-cli new OUT: the starting position of start.dat.
int runNew(const Invocation& invocation) {
    RequireArguments(invocation, 1, kNewCommand);
    Game game = LoadMap(invocation.dataFolder);
    if (auto error = NewGame(game, invocation.dataFolder)) {
        throw InputError(error->message());
    }
    WriteGame(game, invocation.arguments[0]);
    return kExitOk;
}

} // namespace

const Command kNewCommand = {"new", "OUT", runNew};

} // namespace wem::cli
