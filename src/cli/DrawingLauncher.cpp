// SPDX-License-Identifier: GPL-3.0-or-later
// render and animate in wem-cli: the process becomes the drawing program wem-cli-draw, which
// is given the command as parsed here, so its output and exit status are the command's.

#include "Commands.h"
#include "platform/Platform.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wem::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDrawingProgram = "wem-cli-draw";

// Beside wem-cli in a build tree, else in the installed folder of the package's helper
// programs relative to it.
fs::path drawingProgram() {
    std::error_code error;
    const fs::path folder = platform::ExecutablePath().parent_path();
    const fs::path beside = folder / kDrawingProgram;
    if (fs::is_regular_file(beside, error)) {
        return beside;
    }
    return (folder / platform::PathFromUtf8(WEM_INSTALLED_DRAWING_FOLDER) / kDrawingProgram)
        .lexically_normal();
}

// The words that the drawing program parses into this invocation again: the data folder
// found here, the command, its options (known once the command is named) and, after "--",
// its operands (which may begin with "-").
std::vector<std::string> wordsOf(const char* command, const Invocation& invocation) {
    std::vector<std::string> words = {"--data=" + invocation.dataFolder, command};
    for (const auto& [name, value] : invocation.options) {
        if (name != "--data") {
            words.push_back(value.empty() ? name : name + "=" + value);
        }
    }
    words.emplace_back("--");
    words.insert(words.end(), invocation.operands.begin(), invocation.operands.end());
    return words;
}

int runInDrawingProgram(const char* command, const Invocation& invocation) {
    const fs::path program = drawingProgram();
    const std::string reason = platform::RunInstead(program, wordsOf(command, invocation));
    throw InputError("cannot start the drawing program " + platform::Utf8Name(program) + ": " +
                     reason);
}

} // namespace

int RunRender(const Invocation& invocation) {
    return runInDrawingProgram(kRenderCommand.name, invocation);
}

int RunAnimate(const Invocation& invocation) {
    return runInDrawingProgram(kAnimateCommand.name, invocation);
}

} // namespace wem::cli
