// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built wem-cli as a user at a shell would, in a folder of its own.

#include "../engine/support/TempFolder.h"
#include "ChildProgram.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace wem::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program (a copy of wem-cli) with the words in the folder; `input` is what the
// terminal types (stdin). stdout goes to `stdoutPath` when one is given (a device), else
// it is kept in the result.
inline RunResult runProgram(const std::string& program, const TempFolder& folder,
                            const std::vector<std::string>& words, const std::string& input = "",
                            const std::string& stdoutPath = "") {
    folder.write("stdin.txt", input);
    const ChildFiles files = {folder.file("stdin.txt"),
                              stdoutPath.empty() ? folder.file("stdout.txt") : stdoutPath,
                              folder.file("stderr.txt")};
    RunResult result;
    result.status = runChild(program, words, folder.path(), files);
    result.out = stdoutPath.empty() ? folder.read("stdout.txt") : "";
    result.err = folder.read("stderr.txt");
    for (const char* name : {"stdin.txt", "stdout.txt", "stderr.txt"}) {
        std::filesystem::remove(folder.file(name));
    }
    return result;
}

// Runs the built wem-cli.
inline RunResult runCli(const TempFolder& folder, const std::vector<std::string>& words,
                        const std::string& input = "", const std::string& stdoutPath = "") {
    return runProgram(WEM_CLI_PATH, folder, words, input, stdoutPath);
}

// The lines of a program's output (its line ends).
inline int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace wem::test
