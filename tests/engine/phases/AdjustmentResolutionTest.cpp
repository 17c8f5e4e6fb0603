// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentResolution.h"

#include "AdjustmentBoard.h"
#include "model/OrderText.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::adjustmentBoard;
using test::ScriptedQuestions;
using test::TestBoard;

using test::textOf;
using test::unitsOf;

void addLines(Game& game, const std::vector<std::string>& lines) {
    test::addLines(game.adjustmentList, lines);
}

// England: lon, edi, par with one army in lon; France: bre with armies in bre and yor;
// Russia: stp, mos with a fleet on stp.s; Turkey: bul with nothing. The movement phase left
// one line of text.
TestBoard autumnPosition() {
    TestBoard board = adjustmentBoard();
    board.unit("ENG", "A", "lon").unit("FRA", "A", "bre").unit("FRA", "A", "yor");
    board.unit("RUS", "F", "stp.s");
    board.text("  ENG A(lon) hold  ");
    board.game.season = "Autumn";
    board.game.stage = "adjustments";
    return board;
}

TEST(ResolveAdjustments, BuildsAppendUnitsAndDisbandsRemoveThem) {
    Game game = autumnPosition().game;
    addLines(game, {"ENG build F(edi)", "ENG build A(par)", "FRA disband A(yor)",
                    "RUS build A(mos)", "TUR build F(bul.s)"});
    ScriptedQuestions questions;
    ASSERT_TRUE(ResolveAdjustments(game, questions));
    // par is no English home centre, and England then builds one unit fewer than it may.
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].text, "Warning: ENG build A(par)\rnot home centre.\rContinue?");
    EXPECT_EQ(questions.asked[1].text, "Warning: ENG not enough units.\rContinue?");
    EXPECT_EQ(textOf(game),
              (std::vector<std::string>{"  ENG A(lon) hold  ", "ADJUSTMENTS",
                                        "[ ENG build A(par) ]  not a home centre",
                                        "  ENG build F(edi)", "  FRA disband A(yor)",
                                        "  RUS build A(mos)", "  TUR build F(bul.s)"}));
    EXPECT_EQ(unitsOf(game),
              (std::vector<std::string>{"ENG A(lon)", "FRA A(bre)", "RUS F(stp.s)", "ENG F(edi)",
                                        "RUS A(mos)", "TUR F(bul.s)"}));
    EXPECT_EQ(game.stage, "finished");
    EXPECT_EQ(game.orders.count(), 0);
    EXPECT_TRUE(game.adjustmentList.empty());
}

TEST(ResolveAdjustments, AnEmptyBalancedListWritesOnlyTheHeading) {
    Game game = adjustmentBoard().game;
    for (Province& province : game.provinces) {
        province.owner.clear();
    }
    ScriptedQuestions questions;
    ASSERT_TRUE(ResolveAdjustments(game, questions));
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(textOf(game), std::vector<std::string>{"ADJUSTMENTS"});
    EXPECT_EQ(game.stage, "finished");
}

TEST(ResolveAdjustments, ABuildBeyondFortyUnitsEndsTheCarryingOut) {
    TestBoard board = adjustmentBoard();
    board.centre("c00", "", true, "ENG"); // England: lon, edi, par, c00 with one fleet
    board.unit("ENG", "F", "NTH");
    for (int i = 1; i <= 38; ++i) {
        const std::string abbrev = std::string("g").append(std::to_string(10 + i));
        board.centre(abbrev, "GER", true, "GER").unit("GER", "A", abbrev);
    }
    Game& game = board.game;
    for (Province& province : game.provinces) {
        if (province.home == "FRA" || province.home == "RUS" || province.home == "TUR") {
            province.owner.clear();
        }
    }
    addLines(game,
             {"ENG build A(lon)", "ENG build A(edi)", "ENG build F(NTH)", "GER disband A(g11)"});
    ScriptedQuestions questions;
    ASSERT_TRUE(ResolveAdjustments(game, questions));
    EXPECT_EQ(game.units.count(), 40);
    EXPECT_EQ(unitsOf(game).back(), "ENG A(edi)");
    EXPECT_EQ(game.units[2].location, "g11"); // the later disband was not carried out
    ASSERT_FALSE(questions.asked.empty());
    EXPECT_EQ(questions.asked.back().text, "Too many units");
    EXPECT_EQ(questions.asked.back().kind, "tell");
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Critical);
    EXPECT_EQ(game.stage, "finished");
    EXPECT_EQ(game.gameText.count(), 5);
}

// 39 units, England building two and Germany disbanding one, as their centres demand: the
// WEM rules build in table order and find the table full before the disband, the standard
// rules remove first.
TEST(ResolveAdjustments, TheStandardRulesRemoveBeforeTheyBuild) {
    for (const Rules rules : {Rules::Wem, Rules::Standard}) {
        TestBoard board = adjustmentBoard();
        board.centre("c00", "", true, "ENG").unit("ENG", "F", "NTH");
        for (int i = 1; i <= 38; ++i) {
            const std::string abbrev = std::string("g").append(std::to_string(10 + i));
            board.centre(abbrev, "GER", true, i == 38 ? "" : "GER").unit("GER", "A", abbrev);
        }
        Game& game = board.game;
        for (Province& province : game.provinces) {
            if (province.home == "FRA" || province.home == "RUS" || province.home == "TUR") {
                province.owner.clear();
            }
        }
        addLines(game, {"ENG build A(lon)", "ENG build A(edi)", "GER disband A(g11)"});
        ScriptedQuestions questions;
        ASSERT_TRUE(ResolveAdjustments(game, questions, rules));
        const bool standard = rules == Rules::Standard;
        EXPECT_EQ(game.units.count(), 40);
        EXPECT_EQ(FindUnitAt(game, "g11") == 0, standard);
        EXPECT_EQ(FindUnitAt(game, "lon") != 0, standard);
        EXPECT_EQ(test::questionTexts(questions), standard
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"Too many units"});
    }
}

TEST(ResolveAdjustments, AStopLeavesTheSituationAndTheList) {
    struct StopCase {
        const char* name;
        std::vector<std::string> lines;
        std::vector<bool> answers;
        std::string lastQuestion;
    };
    const StopCase cases[] = {
        {"No to a syntax error",
         {"ENG build a(edi)"},
         {false},
         "Warning: ENG build a(edi)\rsyntax error.\rContinue?"},
        {"No to a position check",
         {"ENG build A(lon)"},
         {false},
         "Warning: ENG build A(lon)\rcentre not empty1.\rContinue?"},
        {"No to a clash",
         {"ENG build A(edi)", "ENG build F(edi)"},
         {false},
         "Warning: ENG build A(edi) clashes with ENG build F(edi)\rContinue?"},
        {"No to not enough units", {}, {false}, "Warning: ENG not enough units.\rContinue?"},
        {"too many units",
         {"ENG build A(edi)", "ENG build F(lon)"},
         {true, true, true},
         "Error: FRA too many units."},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = autumnPosition().game;
        addLines(game, c.lines);
        const Game before = game;
        ScriptedQuestions questions;
        questions.yesNoAnswers = {c.answers.begin(), c.answers.end()};
        EXPECT_FALSE(ResolveAdjustments(game, questions));
        ASSERT_FALSE(questions.asked.empty());
        EXPECT_EQ(questions.asked.back().text, c.lastQuestion);
        EXPECT_EQ(unitsOf(game), unitsOf(before));
        EXPECT_EQ(textOf(game), textOf(before));
        EXPECT_EQ(game.stage, "adjustments");
        EXPECT_EQ(game.adjustmentList.lines(), before.adjustmentList.lines());
    }
}

TEST(ResolveAdjustments, ListsAndTextBeyondTheTablesAreRefusedFirst) {
    struct CapacityCase {
        const char* name;
        int lines;
        int textLines;
        bool refused;
    };
    const CapacityCase cases[] = {
        {"80 lines fit", 80, 0, false},
        {"81 lines", 81, 0, true},
        {"heading and lines reach 100", 5, 94, false},
        {"heading and lines pass 100", 5, 95, true},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = adjustmentBoard().game;
        for (int i = 0; i < c.textLines; ++i) {
            game.gameText.append("  line");
        }
        for (int i = 0; i < c.lines; ++i) {
            game.adjustmentList.add("XXX " + std::to_string(i));
        }
        ScriptedQuestions questions;
        questions.defaultYes = false;
        EXPECT_FALSE(ResolveAdjustments(game, questions));
        ASSERT_FALSE(questions.asked.empty());
        EXPECT_EQ(questions.asked[0].kind == "tell", c.refused);
        if (c.refused) {
            EXPECT_EQ(questions.asked.size(), 1u);
            EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Critical);
            EXPECT_EQ(game.gameText.count(), c.textLines);
        }
    }
}

} // namespace
} // namespace wem
