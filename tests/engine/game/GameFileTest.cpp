// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFile.h"

#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/FileErrorCases.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using Outcome = GameFileReadResult::Outcome;

std::string fixture(const std::string& name) {
    return std::string(WEM_FIXTURE_DIR) + "/gamefiles/" + name;
}

// The standard map with the starting position, and markers that a read must keep or
// replace: a location no file lists, and a player for every country.
Game startingGame() {
    Game game;
    const auto mapError = LoadMapDefinition(game, WEM_DATA_DIR);
    EXPECT_FALSE(mapError.has_value()) << mapError->message();
    EXPECT_FALSE(NewGame(game, WEM_DATA_DIR).has_value());
    Province& paris = game.provinces[FindProvince(game, "par")];
    paris.owner = "GER";
    paris.retreatOpen = false;
    paris.ownerAtStart = "ITA";
    for (Country& country : game.countries) {
        country.player = "old";
    }
    return game;
}

// The bytes WriteGameFile gives for the situation: a faithful picture of all of it.
std::string serialized(const Game& game) {
    test::TempFolder folder;
    const auto error = WriteGameFile(game, folder.file("snapshot.wem"));
    EXPECT_FALSE(error.has_value()) << error->message();
    return folder.read("snapshot.wem");
}

std::vector<std::string> players(const Game& game) {
    std::vector<std::string> names;
    for (const Country& country : game.countries) {
        names.push_back(country.player);
    }
    return names;
}

const std::vector<std::string> kFilePlayers = {"Alice", "Bob", "", "Dora", "Emil", "Fay", "Gus"};
const std::vector<std::string> kNoPlayers(7, "");
const std::vector<std::string> kFranceOnly = {"old", "Bob", "old", "old", "old", "old", "old"};

TEST(ReadGameFile, ReadsEveryVersionAsItsLayoutSays) {
    const struct {
        const char* file;
        const char* title;
        const char* dislodgedFrom; // of the second unit
        const char* origin;        // of the second unit
        bool londonRetreatOpen;
        const char* londonOwnerAtStart;
        int textLines;
        std::vector<std::string> players;
    } cases[] = {
        {"v55.wem", "Test game", "mun", "LYO", false, "ENG", 2, kFilePlayers},
        {"v30.wem", "Test game", "mun", "LYO", false, "ENG", 2, kFilePlayers},
        {"v25.wem", "Test game", "mun", "LYO", false, "unknown", 2, kFilePlayers},
        {"v21.wem", "Test game", "mun", "unknown", false, "unknown", 0, kNoPlayers},
        {"v10.wem", "Test game", "mun", "unknown", false, "unknown", 2, kNoPlayers},
        {"v06.wem", "KORVANTIS", "mun", "unknown", false, "unknown", 2, kFranceOnly},
        {"v05.wem", "KORVANTIS", "", "unknown", false, "unknown", 2, kFilePlayers},
        {"noversion.wem", "KORVANTIS", "", "unknown", true, "unknown", 2, kFilePlayers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Game game = startingGame();
        test::ScriptedQuestions questions;
        const GameFileReadResult result =
            ReadGameFile(game, fixture(c.file), WEM_DATA_DIR, questions);
        ASSERT_EQ(result.outcome, Outcome::Read) << result.error->message();
        EXPECT_TRUE(questions.asked.empty());

        EXPECT_EQ(game.title, c.title);
        EXPECT_EQ(game.season, "Autumn");
        EXPECT_EQ(game.year, 1903);
        EXPECT_EQ(game.stage, "retreats");

        ASSERT_EQ(game.units.count(), 3);
        const Unit& french = game.units[2];
        EXPECT_EQ(french.country, "FRA");
        EXPECT_EQ(french.type, "A");
        EXPECT_EQ(french.location, "bur");
        EXPECT_EQ(french.status, "dislodged");
        EXPECT_EQ(french.dislodgedFrom, c.dislodgedFrom);
        EXPECT_EQ(french.origin, c.origin);
        EXPECT_EQ(game.units[3].location, "stp.s");

        const Province& london = game.provinces[FindProvince(game, "lon")];
        EXPECT_EQ(london.owner, "ENG");
        EXPECT_EQ(london.retreatOpen, c.londonRetreatOpen);
        EXPECT_EQ(london.ownerAtStart, c.londonOwnerAtStart);
        // "GOL" in the file is repaired to the Gulf of Lyon.
        EXPECT_EQ(game.provinces[FindProvince(game, "LYO")].owner, "FRA");
        // A location the file does not list keeps its values.
        const Province& paris = game.provinces[FindProvince(game, "par")];
        EXPECT_EQ(paris.owner, "GER");
        EXPECT_FALSE(paris.retreatOpen);
        EXPECT_EQ(paris.ownerAtStart, "ITA");

        // Order lines are repaired and kept in the list's sorted order.
        EXPECT_EQ(
            game.orderList.lines(),
            (std::vector<std::string>{"ENG F(NTH) - NWG", "FRA A(bur) hold", "GER A(mun) - bur"}));
        ASSERT_EQ(game.gameText.count(), c.textLines);
        if (c.textLines > 0) {
            EXPECT_EQ(game.gameText[1], "ENG F(NTH) - NWG");
            EXPECT_EQ(game.gameText[2], "FRA A(bur) dislodged");
        }
        EXPECT_EQ(players(game), c.players);
    }
}

TEST(ReadGameFile, WritingAndReadingReproducesTheSituation) {
    Game original = startingGame();
    original.title = "Round trip";
    original.season = "Autumn";
    original.year = 1907;
    original.stage = "adjustments";
    original.units[3].status = "dislodged";
    original.units[3].dislodgedFrom = "yor";
    original.units[3].origin = "wal";
    original.provinces[FindProvince(original, "bul.e")].ownerAtStart = "TUR";
    original.orderList.add("ENG F(lon) - NTH");
    original.orderList.add("any text, with a comma");
    original.gameText.append("ADJUSTMENTS");
    original.gameText.append("");
    original.countries[4].player = "Natasha";

    test::TempFolder folder;
    const std::string path = folder.file("round.wem");
    ASSERT_FALSE(WriteGameFile(original, path).has_value());
    Game copy;
    ASSERT_FALSE(LoadMapDefinition(copy, WEM_DATA_DIR).has_value());
    test::ScriptedQuestions questions;
    ASSERT_EQ(ReadGameFile(copy, path, WEM_DATA_DIR, questions).outcome, Outcome::Read);
    EXPECT_EQ(serialized(copy), serialized(original));
    EXPECT_EQ(copy.title, "Round trip");
    EXPECT_EQ(copy.units[3].dislodgedFrom, "yor");
    EXPECT_EQ(copy.gameText.count(), 2);
    EXPECT_EQ(copy.countries[4].player, "Natasha");
}

// Titles, players and lines with accents or other scripts come back unchanged. Text that
// Windows-1252 holds is written in it, as older readers read it; an older file in it reads
// right.
TEST(ReadGameFile, TextBeyondAsciiComesBackAndOlderReadersGetWindows1252) {
    const std::string greeting = "Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC";
    const std::string greek = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1";
    const struct {
        const char* name;
        std::string player;
        const char* title1252; // how the title is written, "" when the file is UTF-8
    } cases[] = {
        {"all in Windows-1252", "Ren\xC3\xA9",
         "\"Gr\xFC\xDF"
         "e \x80\""},
        {"a player in Greek keeps the file in UTF-8", greek, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game original = startingGame();
        original.title = greeting;
        original.countries[2].player = c.player;
        original.orderList.add("ENG F(lon) - NTH \xE2\x80\x94 " + greeting);
        test::TempFolder folder;
        const std::string path = folder.file("text.wem");
        ASSERT_FALSE(WriteGameFile(original, path).has_value());
        const std::string bytes = folder.read("text.wem");
        const std::string utf8Title = "\"" + greeting + "\"";
        EXPECT_NE(bytes.find(*c.title1252 != 0 ? std::string(c.title1252) : utf8Title),
                  std::string::npos);
        Game copy = startingGame();
        test::ScriptedQuestions questions;
        ASSERT_EQ(ReadGameFile(copy, path, WEM_DATA_DIR, questions).outcome, Outcome::Read);
        EXPECT_EQ(copy.title, greeting);
        EXPECT_EQ(copy.countries[2].player, c.player);
        EXPECT_EQ(copy.orderList.lines(), original.orderList.lines());
    }
}

TEST(ReadGameFile, AnUnknownProvinceIsReportedAndTheStartingPositionTakesOver) {
    test::TempFolder folder;
    folder.write("unknown.wem", "\"WEM v5.5\"\r\n\"Lost\",\"Autumn\",1905,\"moves\"\r\n"
                                "0\r\n2\r\n\"lon\",\"ENG\",-1,\"\"\r\n\"xyzGOL\",\"\",-1,\"\"\r\n"
                                "0\r\n0\r\n7\r\n");
    Game game = startingGame();
    game.units.clear();
    game.orderList.add("ENG F(lon) hold");
    test::ScriptedQuestions questions;
    const GameFileReadResult result =
        ReadGameFile(game, folder.file("unknown.wem"), WEM_DATA_DIR, questions);
    EXPECT_EQ(result.outcome, Outcome::UnknownProvince);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].kind, "tell");
    EXPECT_EQ(questions.asked[0].text, "Unknown province: xyzLYO");
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Exclamation);

    Game fresh;
    ASSERT_FALSE(LoadMapDefinition(fresh, WEM_DATA_DIR).has_value());
    ASSERT_FALSE(NewGame(fresh, WEM_DATA_DIR).has_value());
    fresh.provinces[FindProvince(fresh, "par")].ownerAtStart = "ITA"; // New keeps OwnerAtStart
    EXPECT_EQ(serialized(game), serialized(fresh));
}

std::string fileWith(int units, int textLines) {
    std::string text =
        "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n" + std::to_string(units) + "\r\n";
    for (int u = 0; u < units; ++u) {
        text += "\"ENG\",\"A\",\"lon\",\"\",\"\",\"\"\r\n";
    }
    text += "0\r\n0\r\n" + std::to_string(textLines) + "\r\n";
    for (int i = 0; i < textLines; ++i) {
        text += "\"line\"\r\n";
    }
    return text;
}

TEST(ReadGameFile, RefusesDamagedFilesAndLeavesTheSituationUntouched) {
    const test::BadFileCase cases[] = {
        {"malformed year", "\"WEM v5.5\"\r\n\"T\",\"Spring\",19x1,\"moves\"\r\n0\r\n", 2,
         "whole number"},
        {"year beyond the 16-bit range",
         "\"WEM v5.5\"\r\n\"T\",\"Spring\",32768,\"moves\"\r\n0\r\n0\r\n0\r\n", 2,
         "the year 32768 is not between -32768 and 32767"},
        {"ends inside the units",
         "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n2\r\n"
         "\"ENG\",\"A\",\"lon\",\"\",\"\",\"\"\r\n\"ENG\",\"A\"\r\n",
         6, "ends before"},
        {"ends before the orders", "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n",
         5, "ends before"},
        {"empty file", "", 1, "ends before"},
        {"41 units", fileWith(41, 0), 3, "more than the 40"},
        {"101 text lines", fileWith(1, 101), 7, "more than the 100"},
        {"negative unit count", fileWith(-1, 0), 3, "negative"},
        {"retreat flag not -1 or 0",
         "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n1\r\n\"lon\",\"\",5,\"\"\r\n", 5,
         "-1 or 0"},
        {"unterminated quote",
         "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n1\r\n\"ENG A(lon\r\n", 6,
         "closing quote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.write("bad.wem", c.contents);
        Game game = startingGame();
        game.orderList.add("ENG F(lon) hold");
        const std::string before = serialized(game);
        test::ScriptedQuestions questions;
        const GameFileReadResult result = ReadGameFile(game, path, WEM_DATA_DIR, questions);
        EXPECT_EQ(result.outcome, Outcome::Failed);
        test::expectRefused(result.error, path, c);
        EXPECT_EQ(serialized(game), before);
        EXPECT_TRUE(questions.asked.empty());
    }
    Game game = startingGame();
    test::ScriptedQuestions questions;
    const GameFileReadResult missing =
        ReadGameFile(game, fixture("no-such-file.wem"), WEM_DATA_DIR, questions);
    ASSERT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_EQ(missing.error->file, fixture("no-such-file.wem"));
}

// A bare item may hold a double quote, which no written file can: such a file is read, and
// the result names the line of the first kept text that cannot be saved as it is.
TEST(ReadGameFile, ATextNoGameFileCanKeepIsReadAndItsLineNamed) {
    const std::string head = "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n";
    const struct {
        const char* name;
        std::string contents;
        int line; // 0: the game can be saved
    } cases[] = {
        {"an order line", head + "2\r\n\"ENG F(lon) hold\"\r\nENG A(\"lvp\") hold\r\n0\r\n", 7},
        {"a game text line", head + "0\r\n2\r\n\"SPRING 1901\"\r\nsaid \"hi\"\r\n", 8},
        {"a player", head + "0\r\n0\r\n2\r\n\"ENG\",\"Al\"\r\n\"FRA\",Bo\"b\r\n", 9},
        {"the title", "\"WEM v5.5\"\r\nThe \"Club\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n0\r\n",
         2},
        {"a player of no country", head + "0\r\n0\r\n1\r\n\"XYZ\",Bo\"b\r\n", 0},
        {"none", head + "1\r\n\"ENG F(lon) hold\"\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.write("quote.wem", c.contents);
        Game game = startingGame();
        test::ScriptedQuestions questions;
        const GameFileReadResult result = ReadGameFile(game, path, WEM_DATA_DIR, questions);
        ASSERT_EQ(result.outcome, Outcome::Read);
        EXPECT_EQ(result.unwritable.has_value(), c.line != 0);
        EXPECT_EQ(std::holds_alternative<FileError>(GameFileContents(game, path)), c.line != 0);
        if (result.unwritable) {
            EXPECT_EQ(result.unwritable->file, path);
            EXPECT_EQ(result.unwritable->line, c.line);
            EXPECT_NE(result.unwritable->reason.find("double quote"), std::string::npos);
        }
    }
}

TEST(ReadGameFile, CapacitiesThemselvesAreAccepted) {
    test::TempFolder folder;
    const std::string path = folder.write("full.wem", fileWith(40, 100));
    Game game = startingGame();
    test::ScriptedQuestions questions;
    ASSERT_EQ(ReadGameFile(game, path, WEM_DATA_DIR, questions).outcome, Outcome::Read);
    EXPECT_EQ(game.units.count(), 40);
    EXPECT_EQ(game.gameText.count(), 100);
}

TEST(WriteGameFile, WritesVersionFiveFiveRecordByRecord) {
    Game game = startingGame();
    game.gameText.append("ENG F(lon) - NTH");
    test::TempFolder folder;
    ASSERT_FALSE(WriteGameFile(game, folder.file("new.wem")).has_value());
    const std::string text = folder.read("new.wem");
    const std::string head = "\"WEM v5.5\"\r\n"
                             "\"KORVANTIS\",\"Spring\",1901,\"moves\"\r\n"
                             "22\r\n"
                             "\"ENG\",\"F\",\"lon\",\"\",\"\",\"\"\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\r\n81\r\n\"cly\",\"\",-1,\"\"\r\n\"edi\",\"ENG\",-1,\"\"\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"par\",\"GER\",0,\"ITA\"\r\n"), std::string::npos);
    const std::string tail = "\"BLA\",\"\",-1,\"\"\r\n"
                             "0\r\n"
                             "1\r\n\"ENG F(lon) - NTH\"\r\n"
                             "7\r\n\"ENG\",\"old\"\r\n\"FRA\",\"old\"\r\n\"GER\",\"old\"\r\n"
                             "\"RUS\",\"old\"\r\n\"TUR\",\"old\"\r\n\"AUS\",\"old\"\r\n"
                             "\"ITA\",\"old\"\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(WriteGameFile, AFailedSaveSaysSoAndLeavesTheOldFileAsItWas) {
    test::TempFolder folder;
    const std::string path = folder.write("game.wem", "old contents\r\n");
    Game game = startingGame();
    game.countries[2].player = "Jean \"the fox\"";
    const auto refused = WriteGameFile(game, path);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->file, path);
    EXPECT_NE(refused->reason.find("double quote"), std::string::npos);
    EXPECT_EQ(folder.read("game.wem"), "old contents\r\n");

    // A target that cannot be replaced: the temporary file is cleaned up.
    std::filesystem::create_directory(folder.file("folder.wem"));
    game.countries[2].player = "Jean";
    EXPECT_TRUE(WriteGameFile(game, folder.file("folder.wem")).has_value());
    EXPECT_TRUE(WriteGameFile(game, folder.file("missing/game.wem")).has_value());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names.size(), 2u) << names.front();
}

} // namespace
} // namespace wem
