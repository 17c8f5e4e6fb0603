// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ResultLines.h"

#include "game/GameFile.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"
#include "support/ScriptedQuestions.h"
#include "support/TestBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace wem {
namespace {

std::string classicFile(const std::string& name) {
    return std::string(WEM_FIXTURE_DIR) + "/games/classic/expected/" + name;
}

// A season of the committed game played through wem-cli, on the standard map.
Game playedSeason(const std::string& file) {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    test::ScriptedQuestions questions;
    EXPECT_EQ(ReadGameFile(game, classicFile(file), WEM_DATA_DIR, questions).outcome,
              GameFileReadResult::Outcome::Read);
    return game;
}

std::string abbrev(const Game& game, int record) {
    return record == 0 ? "" : game.provinces[record].abbrev;
}

const ResultLine* lineReading(const std::vector<ResultLine>& lines, const std::string& text) {
    for (const ResultLine& line : lines) {
        if (line.text == text) {
            return &line;
        }
    }
    return nullptr;
}

struct Expected {
    const char* text;
    Outcome outcome;
    const char* unit;
    const char* destination;
};

void expectOutcomes(const Game& game, const std::vector<Expected>& cases) {
    const std::vector<ResultLine> lines = SeasonResultLines(game);
    for (const Expected& c : cases) {
        const ResultLine* line = lineReading(lines, c.text);
        ASSERT_NE(line, nullptr) << c.text;
        EXPECT_EQ(line->outcome, c.outcome) << c.text;
        EXPECT_EQ(abbrev(game, line->unitRecord), c.unit) << c.text;
        EXPECT_EQ(abbrev(game, line->destinationRecord), c.destination) << c.text;
    }
}

// What the window shows is the report as it is written, line for line.
TEST(SeasonResultLines, AreTheReportsLinesEachWithItsGameTextLine) {
    for (const char* season : {"1901-autumn-adjustments", "1902-spring-retreats",
                               "1902-autumn-adjustments", "1901-spring-moves"}) {
        const Game game = playedSeason(std::string(season) + ".wem");
        const auto report = ReadTextFile(classicFile(std::string(season) + ".report"));
        ASSERT_TRUE(std::holds_alternative<std::string>(report)) << season;
        const std::vector<std::string> expected = SplitLines(std::get<std::string>(report));
        const std::vector<ResultLine> lines = SeasonResultLines(game);
        ASSERT_EQ(lines.size(), expected.size()) << season;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            EXPECT_EQ(lines[n].text, expected[n]) << season << " line " << n + 1;
            if (lines[n].gameTextLine == 0) {
                EXPECT_EQ(lines[n].outcome, Outcome::None) << lines[n].text;
            } else {
                const std::string& source = game.gameText[lines[n].gameTextLine];
                EXPECT_NE(source.find(lines[n].orderText), std::string::npos) << source;
            }
        }
    }
}

TEST(SeasonResultLines, AutumnWithRetreatsAndAdjustments) {
    expectOutcomes(playedSeason("1901-autumn-adjustments.wem"),
                   {
                       {"KORVANTIS", Outcome::None, "", ""},
                       {"ENGLAND", Outcome::None, "", ""},
                       {"  A(yor) - nwy  ", Outcome::Moved, "yor", "nwy"},
                       {"  F(NTH) C A(yor) - nwy  ", Outcome::Stood, "NTH", ""},
                       {"[ A(bur) hold ]  dislodged retreat pic", Outcome::Retreated, "bur", "pic"},
                       {"[ F(den) - swe ]  ", Outcome::Standoff, "den", "swe"},
                       {"[ F(BOT) - swe ]  ", Outcome::Standoff, "BOT", "swe"},
                       {"[ A(ukr) - sev ]  ", Outcome::Standoff, "ukr", "sev"},
                       {"[ A(arm) - sev ]  ", Outcome::Standoff, "arm", "sev"},
                       {"[ A(bul) hold ]  dislodged retreat con failed disband",
                        Outcome::FailedRetreat, "bul", "con"},
                       {"  AUS build F(tri)", Outcome::Built, "tri", ""},
                       {"  RUS build F(stp.n)", Outcome::Built, "stp.n", ""},
                       {"[ GER build A(den) ]  not a home centre", Outcome::Rejected, "den", ""},
                       {"[ ITA build F(nap) ]  clash", Outcome::Rejected, "nap", ""},
                       {"SUPPLY CENTRES OWNED", Outcome::None, "", ""},
                   });
}

TEST(SeasonResultLines, SpringWithACutSupportAndADisband) {
    expectOutcomes(playedSeason("1902-spring-retreats.wem"),
                   {
                       {"[ F(gre) S A(bul) hold ]  cut", Outcome::CutSupport, "gre", ""},
                       {"[ A(bul) hold ]  dislodged disband", Outcome::Disbanded, "bul", ""},
                       {"[ F(lon) - ENG ]  ", Outcome::Standoff, "lon", "ENG"},
                       {"[ F(bre) - ENG ]  ", Outcome::Standoff, "bre", "ENG"},
                       {"[ F(ION) - gre ]  ", Outcome::FailedMove, "ION", "gre"},
                       {"  F(rum) S TUR F(con) - bul.e  ", Outcome::Stood, "rum", ""},
                       {"  F(con) - bul.e  ", Outcome::Moved, "con", "bul.e"},
                   });
}

TEST(SeasonResultLines, RemovalsAndRejectedOrders) {
    expectOutcomes(
        playedSeason("1902-autumn-adjustments.wem"),
        {
            {"[ A(ukr) S A(gal) - bud ]  impossible support", Outcome::Rejected, "ukr", ""},
            {"  GER disband F(SKA)", Outcome::Removed, "SKA", ""},
            {"  AUS disband A(gal)", Outcome::Removed, "gal", ""},
        });
}

// Lines the report takes from the game text without an order the rules could write: a
// dislodged unit before its retreat, a convoy that failed, garbled text.
TEST(SeasonResultLines, LinesOfEveryOtherForm) {
    test::TestBoard board;
    board.province("lon").province("yor").province("wal").province("NTH");
    board.text("[ ENG A(lon) - yor ]  dislodged")
        .text("[ ENG A(wal) - yor ]  convoy failed")
        .text("[ ENG F(NTH) hold ]  ")
        .text("  ENG A(lon) holds the line  ")
        .text("[ ENG garbled ]  syntax error")
        .text("  ENG whatever");
    const std::vector<ResultLine> lines = SeasonResultLines(board.game);
    const std::vector<Outcome> outcomes = {
        Outcome::Dislodged, Outcome::FailedMove, Outcome::Failed,
        Outcome::Stood,     Outcome::Rejected,   Outcome::Stood,
    };
    ASSERT_EQ(lines.size(), 2 + 2 + outcomes.size());
    for (std::size_t n = 0; n < outcomes.size(); ++n) {
        EXPECT_EQ(lines[4 + n].outcome, outcomes[n]) << lines[4 + n].text;
        EXPECT_EQ(lines[4 + n].gameTextLine, static_cast<int>(n) + 1);
    }
    EXPECT_EQ(board.game.provinces[lines[4].unitRecord].abbrev, "lon");
    EXPECT_EQ(lines[4].destinationRecord, 0) << "a dislodged unit goes nowhere yet";
    EXPECT_EQ(lines[5].orderText, "ENG A(wal) - yor");
    EXPECT_EQ(lines[8].unitRecord, 0);
}

} // namespace
} // namespace wem
