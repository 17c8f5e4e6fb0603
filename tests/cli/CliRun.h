#pragma once

// Runs the built wem-cli as a user at a shell would, in a folder of its own.

#include "../engine/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace wem::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& word) {
    std::string text = "'";
    for (char c : word) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

// Runs wem-cli with the words in the folder; `input` is what the terminal types (stdin).
inline RunResult runCli(const TempFolder& folder, const std::vector<std::string>& words,
                        const std::string& input = "") {
    folder.write("stdin.txt", input);
    std::string command = "cd " + shellQuoted(folder.path()) + " && " + shellQuoted(WEM_CLI_PATH);
    for (const std::string& word : words) {
        command += " " + shellQuoted(word);
    }
    command += " <" + shellQuoted(folder.file("stdin.txt")) + " >" +
               shellQuoted(folder.file("stdout.txt")) + " 2>" +
               shellQuoted(folder.file("stderr.txt"));
    const int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = folder.read("stdout.txt");
    result.err = folder.read("stderr.txt");
    for (const char* name : {"stdin.txt", "stdout.txt", "stderr.txt"}) {
        std::filesystem::remove(folder.file(name));
    }
    return result;
}

// The lines of a program's output (its line ends).
inline int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace wem::test
