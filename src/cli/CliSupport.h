#pragma once

// What every wem-cli command shares: the parsed command line, the failures that end a
// command with an exit status and one line on stderr, loading the map and writing a file.

#include "model/Game.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace wem::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadUsageOrInput = 2;
// A resolution stopped by an answer or an error box: nothing written.
inline constexpr int kExitStopped = 3;

// Bad usage or bad input: exit status 2, nothing written.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The output file could not be written: exit status 1, any old file left as it was.
struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The user was already told what went wrong (through the engine's questions): exit status
// 2 without another line.
struct AlreadyReported {};

// The command line after the program's own options.
struct Invocation {
    std::string dataFolder;             // --data DIR, else the program's folder
    std::vector<std::string> arguments; // the words after the command name
};

struct Command {
    const char* name;
    const char* usage; // the words after the command name, e.g. "IN OUT"; "" for none
    int (*run)(const Invocation& invocation);
};

// Parses "[--data DIR] COMMAND ARGS...", runs the command and turns its failures into
// the exit status and one line on stderr.
int RunCommandLine(int argc, char** argv, std::span<const Command* const> commands);

// Refuses the invocation unless it has exactly count arguments.
void RequireArguments(const Invocation& invocation, std::size_t count, const Command& command);

// The map definition of the data folder; InputError naming the file and line otherwise.
// Name repairs beyond the twentieth are reported on stderr and the command goes on.
Game LoadMap(const std::string& dataFolder);

// Reads a game file into the situation. A file that cannot be read, or that names a
// location not on the map, is bad input.
void ReadGame(Game& game, const std::string& path, const std::string& dataFolder);

// Writes the situation as a game file; OutputError when that fails.
void WriteGame(const Game& game, const std::string& path);

} // namespace wem::cli
