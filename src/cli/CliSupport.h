// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every wem-cli command shares: the failures that end a command with an exit status
// and one line on stderr, loading the map, and reading and writing its files, where "-"
// stands for stdin or stdout.

#include "model/Game.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace wem::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadUsageOrInput = 2;
// A resolution stopped by an answer or an error box: nothing written.
inline constexpr int kExitStopped = 3;

// The file name that stands for stdin (an input) or stdout (an output).
inline constexpr std::string_view kStdio = "-";

// Bad usage or bad input: exit status 2, nothing written.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The output could not be written: exit status 1, any old file left as it was.
struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The map definition of the data folder; InputError naming the file and line otherwise.
// Name repairs beyond the twentieth are warned about on stderr and the command goes on.
Game LoadMap(const std::string& dataFolder);

// The whole of the file, or of stdin for "-"; InputError when it cannot be read. Stdin is
// read once: a second input "-" is refused.
std::string ReadInput(const std::string& path);

// Whether an input came from stdin, which then answers no questions.
bool StdinWasRead();

// Reads a game file ("-": stdin) into the situation. A file that cannot be read, or that
// names a location not on the map, is bad input. A file holding a text that no game file
// can keep is read; writing such a text is then refused as bad input naming its line.
void ReadGame(Game& game, const std::string& path, const std::string& dataFolder);

// Flushes stdout; OutputError saying why when what was printed could not all be written (a
// full disk, a closed stdout).
void FlushStdout();

// Writes the bytes to stdout for "-", else to the file, whole or not at all (a path that is
// no regular file is refused); OutputError when that fails.
void WriteOutput(const std::string& path, std::string_view bytes);

// Writes the situation as a game file ("-": to stdout); OutputError when that fails,
// InputError when a text of the situation cannot be kept in a game file.
void WriteGame(const Game& game, const std::string& path);

} // namespace wem::cli
