// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game file: one situation (title, season, year, stage, units, centre owners and
// retreat state, the order lines, the game text, the players) in the item format. The
// writer writes version 5.5; the reader takes every older layout as well.

#include "game/Questions.h"
#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <variant>

namespace wem {

struct GameFileReadResult {
    enum class Outcome {
        Read,            // the file's situation is now the current one
        UnknownProvince, // the file named a location not on the map: the user was told and
                         // the starting position (New) replaced the situation
        Failed,          // the file could not be read: error says where; nothing changed
    };
    Outcome outcome = Outcome::Read;
    std::optional<FileError> error;
    // Read: the line of the first text that no game file can keep (a double quote in a bare
    // item), so the situation cannot be saved as it is; nothing when it can.
    std::optional<FileError> unwritable;
};

// Reads the file into a copy of the situation and makes it the current one only when the
// whole file was read. Its text is taken as UTF-8, or as Windows-1252 when it is not valid
// UTF-8 (older files). dataFolder holds start.dat for the New that follows an unknown
// province. Afterwards the caller sets its caption from game.title (WindowCaption)
// and, unless the outcome is Read, clears its file name.
GameFileReadResult ReadGameFile(Game& game, const std::string& path, const std::string& dataFolder,
                                Questions& questions);

// Reads the bytes of a game file, as ReadGameFile reads a file's; errors name fileName.
GameFileReadResult ReadGameFileContents(Game& game, const std::string& contents,
                                        const std::string& fileName, const std::string& dataFolder,
                                        Questions& questions);

// Writes the situation as version 5.5, atomically: on failure the error says why and an
// old file at the path is left exactly as it was. The text is written in Windows-1252, as
// older readers read it, when that code holds every character, else in UTF-8.
std::optional<FileError> WriteGameFile(const Game& game, const std::string& path);

// The bytes WriteGameFile writes, or the error naming fileName when a text cannot be kept.
std::variant<std::string, FileError> GameFileContents(const Game& game,
                                                      const std::string& fileName);

} // namespace wem
