// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliSupport.h"

#include "CliQuestions.h"
#include "game/GameFile.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <variant>

namespace wem::cli {

namespace {

bool stdinRead = false;

// The first text of the games read that no game file can keep, with its file and line.
std::optional<FileError> unwritableInput;

// The name errors give the file.
std::string shownName(const std::string& path) {
    return path == kStdio ? "stdin" : path;
}

OutputError stdoutError(int reason) {
    return OutputError("stdout cannot be written" +
                       (reason != 0 ? ": " + std::string(std::strerror(reason)) : std::string()));
}

} // namespace

Game LoadMap(const std::string& dataFolder) {
    Game game;
    CliQuestions questions;
    if (auto error = LoadMapDefinition(game, dataFolder, questions)) {
        throw InputError(error->message());
    }
    questions.warn();
    return game;
}

std::string ReadInput(const std::string& path) {
    if (path != kStdio) {
        auto text = ReadTextFile(path);
        if (auto* error = std::get_if<FileError>(&text)) {
            throw InputError(error->message());
        }
        return std::get<std::string>(std::move(text));
    }
    if (stdinRead) {
        throw InputError("stdin can be read once: only one input can be \"-\"");
    }
    stdinRead = true;
    return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

bool StdinWasRead() {
    return stdinRead;
}

void ReadGame(Game& game, const std::string& path, const std::string& dataFolder) {
    CliQuestions questions;
    const GameFileReadResult result =
        ReadGameFileContents(game, ReadInput(path), shownName(path), dataFolder, questions);
    switch (result.outcome) {
    case GameFileReadResult::Outcome::Read:
        if (!unwritableInput) {
            unwritableInput = result.unwritable;
        }
        return;
    case GameFileReadResult::Outcome::UnknownProvince:
        throw InputError(questions.told());
    case GameFileReadResult::Outcome::Failed:
        throw InputError(result.error->message());
    }
}

void FlushStdout() {
    // The reason is known only when this flush is the write that fails; an earlier failed
    // write has left the stream bad, its reason gone.
    const bool earlierWritesFailed = !std::cout;
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0) {
        return;
    }
    throw stdoutError(earlierWritesFailed ? 0 : errno);
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (path == kStdio) {
        errno = 0;
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!std::cout) {
            throw stdoutError(errno);
        }
        FlushStdout();
        return;
    }
    if (auto error = WriteFileAtomically(path, bytes)) {
        throw OutputError(error->message());
    }
}

// A text the game file cannot keep came with the input: bad input, named where it was read.
void WriteGame(const Game& game, const std::string& path) {
    const auto contents = GameFileContents(game, shownName(path));
    if (const auto* error = std::get_if<FileError>(&contents)) {
        throw InputError(unwritableInput ? unwritableInput->message() : error->message());
    }
    WriteOutput(path, std::get<std::string>(contents));
}

} // namespace wem::cli
