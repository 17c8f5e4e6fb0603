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

std::string executableFolder(const char* argv0) {
    const std::filesystem::path self = platform::ExecutablePath();
    if (!self.empty()) {
        return self.parent_path().string();
    }
    return std::filesystem::absolute(argv0).parent_path().string();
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

int runCommand(const Command& command, Invocation& invocation, const char* argv0) {
    invocation.dataFolder =
        invocation.value("--data", FindProgramFolder(executableFolder(argv0)).path);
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

int runParsed(ParsedCommandLine& parsed, const char* argv0,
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
    return runCommand(*parsed.command, parsed.invocation, argv0);
}

} // namespace

int RunCommandLine(int argc, char** argv, std::span<const Command* const> commands) {
    platform::UseBinaryStdio(); // a report's CR LF stays CR LF, and "-" carries a file's bytes
    ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commands);
    return runParsed(parsed, argv[0], commands);
}

} // namespace wem::cli
