// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeasonControl.h"

#include "support/ScriptedQuestions.h"
#include "support/TestBoard.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(NextSeason, StartsTheMovesOfTheNextSeason) {
    struct Case {
        const char* season;
        int year;
        const char* nextSeason;
        int nextYear;
    };
    const Case cases[] = {{"Spring", 1901, "Autumn", 1901},
                          {"Autumn", 1901, "Spring", 1902},
                          {"Spring", 32767, "Autumn", 32767},
                          {"Autumn", 32766, "Spring", 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.year));
        test::TestBoard board;
        board.centre("lon", "ENG", true, "FRA").closed("lon");
        board.unit("ENG", "A", "lon", "dislodged", "wal").text("  ENG A(lon) hold  ");
        Game& game = board.game;
        game.season = c.season;
        game.year = c.year;
        game.stage = "finished";
        game.orderList.add("ENG A(lon) hold");
        game.orders.append(Order{});
        test::ScriptedQuestions questions;
        EXPECT_TRUE(NextSeason(game, questions));
        EXPECT_TRUE(questions.asked.empty());
        EXPECT_EQ(game.season, c.nextSeason);
        EXPECT_EQ(game.year, c.nextYear);
        EXPECT_EQ(game.stage, "moves");
        EXPECT_TRUE(game.orderList.empty());
        EXPECT_EQ(game.orders.count(), 0);
        EXPECT_EQ(game.gameText.count(), 0);
        // The position itself is not touched.
        EXPECT_EQ(game.units[1].status, "dislodged");
        EXPECT_EQ(game.units[1].dislodgedFrom, "wal");
        EXPECT_EQ(game.provinces[1].owner, "FRA");
        EXPECT_FALSE(game.provinces[1].retreatOpen);
    }
}

// The game's files hold a 16-bit year: there is no season after the Autumn of 32767.
TEST(NextSeason, IsRefusedAfterTheAutumnOfTheLastYear) {
    test::TestBoard board;
    board.unit("ENG", "A", "lon").text("  ENG A(lon) hold  ");
    Game& game = board.game;
    game.season = "Autumn";
    game.year = 32767;
    game.stage = "finished";
    game.orderList.add("ENG A(lon) hold");
    test::ScriptedQuestions questions;
    EXPECT_FALSE(NextSeason(game, questions));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].kind, "tell");
    EXPECT_NE(questions.asked[0].text.find("32767 is the last year"), std::string::npos);
    EXPECT_EQ(game.season, "Autumn");
    EXPECT_EQ(game.year, 32767);
    EXPECT_EQ(game.stage, "finished");
    EXPECT_EQ(game.orderList.count(), 1);
    EXPECT_EQ(game.gameText.count(), 1);
}

TEST(EditSeason, YearText) {
    const std::pair<const char*, int> cases[] = {
        {"1903", 1903},     {"  1903", 1903}, {"1903.9", 1903}, {"1903 and more", 1903},
        {"-2.5", -3},       {"+7", 7},        {"19e2", 1900},   {"1.95E3x", 1950},
        {"spring 1903", 0}, {"", 0},          {".", 0},         {"-", 0},
        {".5", 0},          {"1e", 1},        {"99999", 32767}, {"-99999", -32768},
    };
    for (const auto& [text, year] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(yearFromText(text), year);
    }
}

TEST(EditSeason, ItemsAndOk) {
    EXPECT_EQ(seasonItemFor("Spring"), 0);
    EXPECT_EQ(seasonItemFor("Autumn"), 1);
    EXPECT_EQ(seasonItemFor("Winter"), 1);
    EXPECT_EQ(stageItemFor("moves"), 0);
    EXPECT_EQ(stageItemFor("retreats"), 1);
    EXPECT_EQ(stageItemFor("adjustments"), 2);
    EXPECT_EQ(stageItemFor("finished"), 3);
    EXPECT_EQ(stageItemFor("Moves"), -1);

    Game game;
    game.gameText.append("  ENG A(lon) hold  ");
    game.orderList.add("ENG A(lon) hold");
    applySeasonEdit(game, 1, "1905.5", 1);
    EXPECT_EQ(game.season, "Autumn");
    EXPECT_EQ(game.year, 1905);
    EXPECT_EQ(game.stage, "retreats");
    applySeasonEdit(game, 0, "x", -1);
    EXPECT_EQ(game.season, "Spring");
    EXPECT_EQ(game.year, 0);
    EXPECT_EQ(game.stage, "retreats");
    // Orders and text stay.
    EXPECT_EQ(game.gameText.count(), 1);
    EXPECT_EQ(game.orderList.count(), 1);
}

} // namespace
} // namespace wem
