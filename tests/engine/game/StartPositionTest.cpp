// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StartPosition.h"

#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/FileErrorCases.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

// The standard map with a used situation that New and Blank must replace.
Game usedGame() {
    Game game;
    const auto error = LoadMapDefinition(game, WEM_DATA_DIR);
    EXPECT_FALSE(error.has_value()) << error->message();
    game.title = "Old game";
    game.season = "Autumn";
    game.year = 1910;
    game.stage = "adjustments";
    game.units.append(Unit{"TUR", "A", "bel", "", "", "", 0});
    game.gameText.append("old text");
    game.orderList.add("old order");
    game.retreatList.add("old retreat");
    game.adjustmentList.add("old build");
    for (Province& province : game.provinces) {
        province.owner = "TUR";
        province.retreatOpen = false;
    }
    for (Country& country : game.countries) {
        country.player = "someone";
    }
    return game;
}

std::string ownerOf(const Game& game, const char* abbrev) {
    return game.provinces[FindProvince(game, abbrev)].owner;
}

void expectFreshSituation(const Game& game) {
    EXPECT_EQ(game.title, "KORVANTIS");
    EXPECT_EQ(game.season, "Spring");
    EXPECT_EQ(game.year, 1901);
    EXPECT_EQ(game.stage, "moves");
    EXPECT_EQ(game.gameText.count(), 0);
    EXPECT_TRUE(game.orderList.empty());
    EXPECT_TRUE(game.retreatList.empty());
    EXPECT_TRUE(game.adjustmentList.empty());
    for (const Country& country : game.countries) {
        EXPECT_EQ(country.player, "") << country.abbrev;
    }
    for (const Province& province : game.provinces) {
        EXPECT_TRUE(province.retreatOpen) << province.abbrev;
    }
}

TEST(NewGame, SetsUpTheStartingUnitsAndTheCentresTheyStandOn) {
    Game game = usedGame();
    ASSERT_FALSE(NewGame(game, WEM_DATA_DIR).has_value());
    expectFreshSituation(game);
    ASSERT_EQ(game.units.count(), 22);
    EXPECT_EQ(game.units[1].country, "ENG");
    for (const Unit& unit : game.units) {
        EXPECT_EQ(unit.status, "");
        EXPECT_EQ(unit.dislodgedFrom, "");
        EXPECT_EQ(unit.origin, "");
    }
    EXPECT_EQ(ownerOf(game, "lon"), "ENG");
    EXPECT_EQ(ownerOf(game, "stp"), "RUS"); // the fleet stands on the south coast
    EXPECT_EQ(ownerOf(game, "stp.s"), "");
    EXPECT_EQ(ownerOf(game, "bel"), "");
    EXPECT_EQ(ownerOf(game, "yor"), ""); // home territory, not a centre
    EXPECT_EQ(ownerOf(game, "NTH"), "");
    int owned = 0;
    for (const Province& province : game.provinces) {
        owned += province.owner.empty() ? 0 : 1;
    }
    EXPECT_EQ(owned, 22);
}

TEST(BlankGame, LeavesNoUnitsAndGivesEveryLocationToItsHomeCountry) {
    Game game = usedGame();
    ASSERT_FALSE(BlankGame(game, WEM_DATA_DIR).has_value());
    expectFreshSituation(game);
    EXPECT_EQ(game.units.count(), 0);
    EXPECT_EQ(ownerOf(game, "lon"), "ENG");
    EXPECT_EQ(ownerOf(game, "yor"), "ENG");
    EXPECT_EQ(ownerOf(game, "stp.n"), "RUS");
    EXPECT_EQ(ownerOf(game, "syr"), "TUR");
    EXPECT_EQ(ownerOf(game, "bel"), "");
    EXPECT_EQ(ownerOf(game, "NTH"), "");
}

TEST(ReadStartFile, RepairsLocationsAndRefusesDamagedFiles) {
    Game game = usedGame();
    game.nameFixes.append(NameFix{"OLD", "lon"});
    test::TempFolder folder;
    folder.write("start.dat", "\"Autumn\",1950\n\"ENG\",\"F\",\"OLD\"\n\"RUS\",\"F\",\"stp.s\"");
    auto start = ReadStartFile(game, folder.path());
    ASSERT_TRUE(std::holds_alternative<StartPosition>(start))
        << std::get<FileError>(start).message();
    const StartPosition& position = std::get<StartPosition>(start);
    EXPECT_EQ(position.season, "Autumn");
    EXPECT_EQ(position.year, 1950);
    ASSERT_EQ(position.units.size(), 2u);
    EXPECT_EQ(position.units[0].location, "lon");

    std::string fortyOne = "\"Spring\",1901\r\n";
    for (int i = 0; i < 41; ++i) {
        fortyOne += "\"ENG\",\"A\",\"lon\"\r\n";
    }
    const test::BadFileCase cases[] = {
        {"more than 40 units", fortyOne, 42, "more than 40 units"},
        {"unknown location",
         "\"Spring\",1901\r\n\"ENG\",\"A\",\"lon\"\r\n\"ENG\",\"A\",\"xyz\"\r\n", 3,
         "unknown location \"xyz\""},
        {"unknown country", "\"Spring\",1901\r\n\"SPA\",\"A\",\"lon\"\r\n", 2, "unknown country"},
        {"bad unit type", "\"Spring\",1901\r\n\"ENG\",\"a\",\"lon\"\r\n", 2, "neither"},
        {"no units", "\"Spring\",1901\r\n", 2, "ends before"},
        {"malformed year", "\"Spring\",19o1\r\n\"ENG\",\"A\",\"lon\"\r\n", 1, "whole number"},
        {"year beyond the 16-bit range", "\"Spring\",-32769\r\n\"ENG\",\"A\",\"lon\"\r\n", 1,
         "the year -32769"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder bad;
        bad.write("start.dat", c.contents);
        auto result = ReadStartFile(game, bad.path());
        ASSERT_TRUE(std::holds_alternative<FileError>(result));
        test::expectRefused(std::get<FileError>(result), bad.file("start.dat"), c);

        Game untouched = usedGame();
        EXPECT_TRUE(NewGame(untouched, bad.path()).has_value());
        EXPECT_TRUE(BlankGame(untouched, bad.path()).has_value());
        EXPECT_EQ(untouched.title, "Old game");
        EXPECT_EQ(untouched.units.count(), 1);
        EXPECT_EQ(ownerOf(untouched, "lon"), "TUR");
    }
    test::TempFolder full;
    full.write("start.dat", fortyOne.substr(0, fortyOne.rfind("\"ENG\"")));
    Game fortyUnits = usedGame();
    EXPECT_FALSE(NewGame(fortyUnits, full.path()).has_value()) << "exactly 40 units fit";
    EXPECT_EQ(fortyUnits.units.count(), 40);
}

} // namespace
} // namespace wem
