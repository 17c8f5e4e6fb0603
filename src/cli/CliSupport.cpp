// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliSupport.h"

#include "CliQuestions.h"
#include "Console.h"
#include "game/GameFile.h"
#include "model/BmpHeader.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"

#include <cstring>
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

Game LoadMapWithBitmaps(const std::string& dataFolder) {
    Game game = LoadMap(dataFolder);
    if (auto error = CheckMapBitmaps(dataFolder)) {
        throw InputError(error->message());
    }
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
    return ReadAllOfStdin();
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
    int error = 0;
    if (!StdoutWritten(error)) {
        throw stdoutError(error);
    }
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (path == kStdio) {
        PrintOut(bytes);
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
