// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built wem-cli as a user at a shell would, in a folder of its own.

#include "../engine/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace wem::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Appends a blank and the word in single quotes, for /bin/sh.
inline void appendQuoted(std::string& command, const std::string& word) {
    command += " '";
    for (char c : word) {
        command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    command += '\'';
}

// Runs the program (a copy of wem-cli) with the words in the folder; `input` is what the
// terminal types (stdin). stdout goes to `stdoutPath` when one is given (/dev/full), else
// it is kept in the result.
inline RunResult runProgram(const std::string& program, const TempFolder& folder,
                            const std::vector<std::string>& words, const std::string& input = "",
                            const std::string& stdoutPath = "") {
    folder.write("stdin.txt", input);
    std::string command = "cd";
    appendQuoted(command, folder.path());
    command += " &&";
    appendQuoted(command, program);
    for (const std::string& word : words) {
        appendQuoted(command, word);
    }
    const std::string out = stdoutPath.empty() ? folder.file("stdout.txt") : stdoutPath;
    for (const auto& [redirect, path] : {std::pair{" <", folder.file("stdin.txt")},
                                         {" >", out},
                                         {" 2>", folder.file("stderr.txt")}}) {
        command += redirect;
        appendQuoted(command, path);
    }
    const int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
