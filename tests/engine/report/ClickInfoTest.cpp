// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ClickInfo.h"

#include "support/TestBoard.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

constexpr double kWidth = 1000;
constexpr double kHeight = 500;
constexpr double kLetter = 100; // centre points lie 60 below their label points

void place(Game& game, const char* abbrev, float x1, float y1, float x2, float y2) {
    Province& p = game.provinces[FindProvince(game, abbrev)];
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
}

// Two centres (English lon, neutral bel) and the land yor; units stand in lon and yor.
Game infoBoard(const std::string& stage) {
    Game game = test::TestBoard()
                    .centre("lon", "ENG", true, "ENG")
                    .centre("bel", "", true, "")
                    .province("yor")
                    .unit("ENG", "F", "lon")
                    .unit("ENG", "A", "yor")
                    .game;
    place(game, "lon", 0.2F, 0.2F, 0.25F, 0.3F);
    place(game, "bel", 0.6F, 0.2F, 0.65F, 0.3F);
    place(game, "yor", 0.2F, 0.6F, 0.3F, 0.7F);
    game.stage = stage;
    return game;
}

ClickInfo infoAt(const Game& game, double x, double y) {
    return ShowClickInfo(game, x, y, kWidth, kHeight, kLetter);
}

TEST(ClickInfo, CentresShowTheirOwnerInTheOwnersColours) {
    const Game game = infoBoard("moves");
    const ClickInfo owned = infoAt(game, 200, 160);
    EXPECT_EQ(owned.caption, "lon: ENG");
    EXPECT_EQ(owned.background, game.countries[FindCountry(game, "ENG")].fillColour);
    EXPECT_EQ(owned.text, game.countries[FindCountry(game, "ENG")].textColour);
    EXPECT_NEAR(owned.x, 200, 0.01);
    EXPECT_NEAR(owned.y, 160, 0.01); // 0.2 of the height plus 0.6 of the letter

    const ClickInfo neutral = infoAt(game, 640, 150);
    EXPECT_EQ(neutral.caption, "bel: neutral");
    EXPECT_EQ(neutral.background, Rgb(128, 128, 128));
    EXPECT_EQ(neutral.text, Rgb(255, 255, 255));
}

TEST(ClickInfo, UnitsTakePartOnlyOnceTheMovesAreResolved) {
    // Right on the army in yor: during the moves the nearest centre answers.
    EXPECT_EQ(infoAt(infoBoard("moves"), 300, 350).caption, "lon: ENG");

    Game game = infoBoard("retreats");
    game.units[2].origin = "wal";
    game.gameText.append("  ENG A(wal) - yor");
    game.gameText.append("[ ENG F(lon) - yor");
    EXPECT_EQ(infoAt(game, 300, 350).caption, "ENG A(wal) - yor");
    EXPECT_EQ(infoAt(game, 300, 350).background, Rgb(255, 255, 255));
    EXPECT_EQ(infoAt(game, 300, 350).text, Rgb(0, 0, 0));
}

TEST(ClickInfo, UnitCaptions) {
    struct Case {
        const char* origin;
        std::vector<std::string> text;
        const char* expected;
    };
    const Case cases[] = {
        {"yor",
         {"  ENG A(yor) - wal", "[ ENG A(yor) hold  ] moved later"},
         "[ ENG A(yor) hold  ] moved later"},
        {"yor", {"  FRA A(yor) hold"}, "no information"},                // another country's line
        {"yor", {"ADJUSTMENTS", "  ENG A(yor) hold"}, "no information"}, // after the heading
        {"yor", {}, "no information"},
        {"", {"  ENG A(yor) hold"}, "new unit"},
    };
    for (const Case& c : cases) {
        Game game = infoBoard("finished");
        game.units[2].origin = c.origin;
        for (const std::string& line : c.text) {
            game.gameText.append(line);
        }
        EXPECT_EQ(infoAt(game, 300, 350).caption, c.expected) << c.origin;
    }
}

TEST(ClickInfo, ADislodgedUnitAnswersAtItsProvincesLabelPoint) {
    Game game = infoBoard("retreats");
    game.units[2].status = "dislodged";
    const ClickInfo info = infoAt(game, 205, 300);
    EXPECT_EQ(info.caption, "new unit");
    EXPECT_NEAR(info.x, 200, 0.01);
    EXPECT_NEAR(info.y, 300, 0.01);
}

TEST(ClickInfo, NoCandidateSaysSo) {
    Game game = test::TestBoard().province("yor").unit("ENG", "A", "yor").game;
    const ClickInfo info = ShowClickInfo(game, 40, 50, kWidth, kHeight, kLetter);
    EXPECT_EQ(info.caption, "no information");
    EXPECT_NEAR(info.x, 40, 0.01);
    EXPECT_NEAR(info.y, 50, 0.01);
}

TEST(ClickInfo, TheLabelSitsAboveThePointInsideTheMap) {
    ClickInfo info;
    info.y = 300;
    const std::pair<double, double> lefts[] = {{500, 450}, {30, 0}, {980, 900}, {50, 0}};
    for (const auto& [x, left] : lefts) {
        info.x = x;
        EXPECT_DOUBLE_EQ(clickInfoLeft(info, 100, kWidth), left) << x;
    }
    EXPECT_DOUBLE_EQ(clickInfoTop(info, 40), 260);
}

} // namespace
} // namespace wem
