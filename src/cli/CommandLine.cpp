// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "CliSupport.h"
#include "CommandHelp.h"
#include "CommandLineParser.h"
#include "Console.h"
#include "game/ProgramVersion.h"
#include "model/DataFolder.h"
#include "platform/Platform.h"

#include <filesystem>

namespace wem::cli {

const std::vector<Option> kProgramOptions = {
    {"--data", "DIR", "the folder of the map data (default: the program's folder)"},
    {"--help", nullptr, "show the usage (of the command named) and stop"},
    {"--version", nullptr, "show the version of wem-cli and stop"},
};

namespace {

std::string executableFolder(const std::string& programName) {
    const std::filesystem::path self = platform::ExecutablePath();
    if (!self.empty()) {
        return platform::Utf8Name(self.parent_path());
    }
    return platform::Utf8Name(
        std::filesystem::absolute(platform::PathFromUtf8(programName)).parent_path());
}

int fail(int status, const std::string& message) {
    PrintError("wem-cli: error: " + message + '\n');
    return status;
}

// The help or the version on stdout; a full disk or a closed stdout is a failed output.
int print(const std::string& text) {
    try {
        WriteOutput(std::string(kStdio), text);
        return kExitOk;
    } catch (const OutputError& error) {
        return fail(kExitOutputFailed, error.what());
    }
}

int runCommand(const Command& command, Invocation& invocation, const std::string& programName) {
    invocation.dataFolder =
        invocation.value("--data", FindProgramFolder(executableFolder(programName)).path);
    try {
        const int status = command.run(invocation);
        FlushStdout(); // whatever the command printed
        return status;
    } catch (const InputError& error) {
        return fail(kExitBadUsageOrInput, error.what());
    } catch (const OutputError& error) {
        return fail(kExitOutputFailed, error.what());
    }
}

int runParsed(ParsedCommandLine& parsed, const std::string& programName,
              std::span<const Command* const> commands) {
    if (parsed.invocation.has("--help")) {
        return print(parsed.command != nullptr ? CommandHelp(*parsed.command)
                                               : ProgramHelp(commands));
    }
    if (parsed.invocation.has("--version")) {
        return print(std::string("wem-cli ") + kProgramVersion + "\n");
    }
    if (!parsed.error.empty()) {
        return fail(kExitBadUsageOrInput, parsed.error);
    }
    return runCommand(*parsed.command, parsed.invocation, programName);
}

} // namespace

int RunCommandLine(int argc, char** argv, std::span<const Command* const> commands) {
    platform::UseBinaryStdio(); // a report's CR LF stays CR LF, and "-" carries a file's bytes
    // The program's name, then its arguments (a program may be started without even a name).
    std::vector<std::string> words = platform::ProgramArguments(argc, argv);
    const std::string programName = words.empty() ? std::string() : words.front();
    if (!words.empty()) {
        words.erase(words.begin());
    }
    ParsedCommandLine parsed = ParseCommandLine(words, commands);
    return runParsed(parsed, programName, commands);
}

} // namespace wem::cli
