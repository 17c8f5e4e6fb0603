#include "CliSupport.h"

#include "CliQuestions.h"
#include "game/GameFile.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"

#include <iostream>
#include <iterator>
#include <variant>

namespace wem::cli {

namespace {

bool stdinRead = false;

// The name errors give the file.
std::string shownName(const std::string& path) {
    return path == kStdio ? "stdin" : path;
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
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (std::cin.bad()) {
        throw InputError("stdin cannot be read");
    }
    return text;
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
        return;
    case GameFileReadResult::Outcome::UnknownProvince:
        throw InputError(questions.told());
    case GameFileReadResult::Outcome::Failed:
        throw InputError(result.error->message());
    }
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (path == kStdio) {
        // Checked with everything else printed when the command ends.
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    if (auto error = WriteFileAtomically(path, bytes)) {
        throw OutputError(error->message());
    }
}

void WriteGame(const Game& game, const std::string& path) {
    const auto contents = GameFileContents(game, shownName(path));
    if (const auto* error = std::get_if<FileError>(&contents)) {
        throw OutputError(error->message());
    }
    WriteOutput(path, std::get<std::string>(contents));
}

} // namespace wem::cli
