#include "CliQuestions.h"
#include "Commands.h"
#include "game/GameFile.h"

namespace wem::cli {

namespace {

// wem-cli copy IN OUT: reads a game file of any version and writes it as version 5.5.
int runCopy(const Invocation& invocation) {
    RequireArguments(invocation, 2, kCopyCommand);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.arguments[0], invocation.dataFolder);
    WriteGame(game, invocation.arguments[1]);
    return kExitOk;
}

} // namespace

const Command kCopyCommand = {"copy", "IN OUT", runCopy};

} // namespace wem::cli
