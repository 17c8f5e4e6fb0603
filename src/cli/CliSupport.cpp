#include "CliSupport.h"

#include "CliQuestions.h"
#include "game/GameFile.h"
#include "model/DataFolder.h"
#include "model/MapDefinition.h"

#include <filesystem>
#include <iostream>

namespace wem::cli {

namespace {

std::string executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path().string();
    }
    return std::filesystem::absolute(argv0).parent_path().string();
}

// The command's name and the words after it.
std::string synopsis(const Command& command) {
    return *command.usage == '\0' ? command.name : std::string(command.name) + " " + command.usage;
}

std::string usageLine(std::span<const Command* const> commands) {
    std::string line = "usage: wem-cli [--data DIR] COMMAND, where COMMAND is";
    const char* separator = " ";
    for (const Command* command : commands) {
        line += separator + synopsis(*command);
        separator = " | ";
    }
    return line;
}

const Command* findCommand(std::span<const Command* const> commands, const std::string& name) {
    for (const Command* command : commands) {
        if (name == command->name) {
            return command;
        }
    }
    return nullptr;
}

int fail(int status, const std::string& message) {
    std::cerr << "wem-cli: " << message << '\n';
    return status;
}

} // namespace

int RunCommandLine(int argc, char** argv, std::span<const Command* const> commands) {
    std::vector<std::string> words(argv + 1, argv + argc);
    Invocation invocation;
    invocation.dataFolder = FindProgramFolder(executableFolder(argv[0])).path;
    std::size_t next = 0;
    if (next < words.size() && words[next] == "--data") {
        if (next + 1 >= words.size()) {
            return fail(kExitBadUsageOrInput, "--data needs a folder; " + usageLine(commands));
        }
        invocation.dataFolder = words[next + 1];
        next += 2;
    }
    if (next >= words.size()) {
        return fail(kExitBadUsageOrInput, usageLine(commands));
    }
    const Command* command = findCommand(commands, words[next]);
    if (command == nullptr) {
        return fail(kExitBadUsageOrInput,
                    "unknown command \"" + words[next] + "\"; " + usageLine(commands));
    }
    invocation.arguments.assign(words.begin() + static_cast<std::ptrdiff_t>(next + 1), words.end());
    try {
        return command->run(invocation);
    } catch (const InputError& error) {
        return fail(kExitBadUsageOrInput, error.what());
    } catch (const OutputError& error) {
        return fail(kExitOutputFailed, error.what());
    } catch (const AlreadyReported&) {
        return kExitBadUsageOrInput;
    }
}

void RequireArguments(const Invocation& invocation, std::size_t count, const Command& command) {
    if (invocation.arguments.size() != count) {
        throw InputError("usage: wem-cli [--data DIR] " + synopsis(command));
    }
}

Game LoadMap(const std::string& dataFolder) {
    Game game;
    CliQuestions questions;
    if (auto error = LoadMapDefinition(game, dataFolder, questions)) {
        throw InputError(error->message());
    }
    return game;
}

void ReadGame(Game& game, const std::string& path, const std::string& dataFolder) {
    CliQuestions questions;
    const GameFileReadResult result = ReadGameFile(game, path, dataFolder, questions);
    switch (result.outcome) {
    case GameFileReadResult::Outcome::Read:
        return;
    case GameFileReadResult::Outcome::UnknownProvince:
        throw AlreadyReported{};
    case GameFileReadResult::Outcome::Failed:
        throw InputError(result.error->message());
    }
}

void WriteGame(const Game& game, const std::string& path) {
    if (auto error = WriteGameFile(game, path)) {
        throw OutputError(error->message());
    }
}

} // namespace wem::cli
