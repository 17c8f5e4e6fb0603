// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatResolution.h"

#include "RetreatBoard.h"
#include "model/OrderText.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::retreatBoard;
using test::ScriptedQuestions;
using test::TestBoard;

using test::textOf;
using test::unitsOf;

void addLines(Game& game, const std::vector<std::string>& lines) {
    test::addLines(game.retreatList, lines);
}

// After a movement phase in which ENG A(bbb) - aaa dislodged FRA A(aaa).
TestBoard afterAttackOnAaa() {
    TestBoard board = retreatBoard();
    board.unit("ENG", "A", "aaa").unit("FRA", "A", "aaa", "dislodged", "bbb");
    board.text("  ENG A(bbb) - aaa  ").text("[ FRA A(aaa) hold ]  dislodged");
    return board;
}

struct ResolveCase {
    const char* name;
    TestBoard board;
    std::vector<std::string> lines;
    std::vector<std::string> text;
    std::vector<std::string> units;
};

TEST(ResolveRetreats, Outcomes) {
    std::vector<ResolveCase> cases;
    cases.push_back({"a retreat to an open empty province moves the unit",
                     afterAttackOnAaa(),
                     {"FRA A(aaa) retreat ccc"},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged retreat ccc"},
                     {"ENG A(aaa)", "FRA A(ccc)"}});
    cases.push_back(
        {"the province the attacker came from is closed even when empty",
         afterAttackOnAaa(),
         {"FRA A(aaa) retreat bbb"},
         {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged retreat bbb failed disband"},
         {"ENG A(aaa)"}});
    cases.push_back({"a disband removes the unit",
                     afterAttackOnAaa(),
                     {"FRA A(aaa) disband"},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged disband"},
                     {"ENG A(aaa)"}});
    cases.push_back({"an unordered unit is disbanded",
                     afterAttackOnAaa(),
                     {},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged disband"},
                     {"ENG A(aaa)"}});
    cases.push_back({"a rejected retreat writes nothing and the unit is removed",
                     afterAttackOnAaa(),
                     {"FRA A(aaa) retreat ddd"},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged"},
                     {"ENG A(aaa)"}});
    cases.push_back({"a standoff province is rejected",
                     afterAttackOnAaa().closed("ccc"),
                     {"FRA A(aaa) retreat ccc"},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged"},
                     {"ENG A(aaa)"}});
    cases.push_back(
        {"a retreat into an open occupied province loses",
         afterAttackOnAaa().unit("GER", "A", "ccc"),
         {"FRA A(aaa) retreat ccc"},
         {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged retreat ccc failed disband"},
         {"ENG A(aaa)", "GER A(ccc)"}});
    cases.push_back(
        {"a retreat into a closed occupied province passes the check and loses",
         afterAttackOnAaa().unit("GER", "A", "ccc").closed("ccc"),
         {"FRA A(aaa) retreat ccc"},
         {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged retreat ccc failed disband"},
         {"ENG A(aaa)", "GER A(ccc)"}});
    cases.push_back(
        {"two retreats to one province both lose",
         afterAttackOnAaa()
             .unit("GER", "A", "ddd", "dislodged", "bbb")
             .text("[ GER A(ddd) - bbb ]  dislodged"),
         {"FRA A(aaa) retreat ccc", "GER A(ddd) retreat ccc"},
         {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged retreat ccc failed disband",
          "[ GER A(ddd) - bbb ]  dislodged retreat ccc failed disband"},
         {"ENG A(aaa)"}});
    cases.push_back({"retreats to two coasts of one province clash",
                     retreatBoard()
                         .unit("FRA", "F", "SEA", "dislodged", "aaa")
                         .unit("GER", "F", "SEB", "dislodged", "aaa"),
                     {"FRA F(SEA) retreat ddd.n", "GER F(SEB) retreat ddd.s"},
                     {"FRA F(SEA) !  retreat ddd.n failed disband",
                      "GER F(SEB) !  retreat ddd.s failed disband"},
                     {}});
    cases.push_back({"a unit without a movement line gets a line of its own",
                     retreatBoard().unit("FRA", "A", "aaa", "dislodged").text("  other line"),
                     {"FRA A(aaa) disband"},
                     {"  other line", "FRA A(aaa) !  disband"},
                     {}});
    cases.push_back({"two valid orders for one unit both append; the retreat is made",
                     afterAttackOnAaa(),
                     {"FRA A(aaa) retreat ccc", "FRA A(aaa) disband"},
                     {"  ENG A(bbb) - aaa  ", "[ FRA A(aaa) hold ]  dislodged disband retreat ccc"},
                     {"ENG A(aaa)", "FRA A(ccc)"}});
    cases.push_back({"with nothing dislodged and no lines only the stage moves on",
                     retreatBoard().unit("ENG", "A", "aaa").text("  ENG A(aaa) hold  "),
                     {},
                     {"  ENG A(aaa) hold  "},
                     {"ENG A(aaa)"}});

    for (ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game& game = c.board.game;
        addLines(game, c.lines);
        ScriptedQuestions questions;
        ASSERT_TRUE(ResolveRetreats(game, questions));
        EXPECT_EQ(textOf(game), c.text);
        EXPECT_EQ(unitsOf(game), c.units);
        EXPECT_EQ(game.stage, "finished");
        EXPECT_EQ(game.orders.count(), 0);
        EXPECT_TRUE(game.retreatList.empty());
    }
}

TEST(ResolveRetreats, AutumnGoesToAdjustmentsAndCentresFollowTheUnits) {
    Game game = afterAttackOnAaa().game;
    game.season = "Autumn";
    game.provinces[FindProvince(game, "ccc")].owner = "GER";
    addLines(game, {"FRA A(aaa) retreat ccc"});
    ScriptedQuestions questions;
    ASSERT_TRUE(ResolveRetreats(game, questions));
    EXPECT_EQ(game.stage, "adjustments");
    EXPECT_EQ(game.provinces[FindProvince(game, "ccc")].owner, "FRA");
    EXPECT_EQ(game.provinces[FindProvince(game, "bbb")].owner, "ENG");
}

struct StopCase {
    const char* name;
    std::vector<std::string> lines;
    std::string question;
};

TEST(ResolveRetreats, NoStopsAndLeavesTheSituationAlone) {
    const StopCase cases[] = {
        {"syntax error",
         {"FRA A(aaa) retreat"},
         "Warning: FRA A(aaa) retreat\rsyntax error.\rContinue?"},
        {"no such unit",
         {"ENG A(aaa) disband"},
         "Warning: ENG A(aaa) disband\rno such unit.\rContinue?"},
        {"unordered unit", {}, "Warning: FRA A(aaa) unordered.\rContinue?"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = afterAttackOnAaa().game;
        addLines(game, c.lines);
        const Game before = game;
        ScriptedQuestions questions;
        questions.defaultYes = false;
        EXPECT_FALSE(ResolveRetreats(game, questions));
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0].text, c.question);
        EXPECT_EQ(unitsOf(game), unitsOf(before));
        EXPECT_EQ(textOf(game), textOf(before));
        EXPECT_EQ(game.stage, before.stage);
        EXPECT_EQ(game.retreatList.lines(), before.retreatList.lines());
    }
}

TEST(ResolveRetreats, MoreOrdersThanTheTableHoldsAreRefusedBeforeAnyQuestion) {
    struct CapacityCase {
        const char* name;
        int lines;
        bool refused;
    };
    // Lines for one dislodged unit; a second dislodged unit has none and needs a disband.
    const CapacityCase cases[] = {
        {"79 lines and one added disband fit", 79, false},
        {"80 lines and one added disband do not", 80, true},
        {"81 lines are refused at once", 81, true},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = afterAttackOnAaa().unit("GER", "A", "ddd", "dislodged", "bbb").game;
        for (int i = 0; i < c.lines; ++i) {
            game.retreatList.add("FRA A(aaa) disband " + std::to_string(i));
        }
        const Game before = game;
        ScriptedQuestions questions;
        EXPECT_EQ(ResolveRetreats(game, questions), !c.refused);
        ASSERT_FALSE(questions.asked.empty());
        if (c.refused) {
            ASSERT_EQ(questions.asked.size(), 1u);
            EXPECT_EQ(questions.asked[0].kind, "tell");
            EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Critical);
            EXPECT_NE(questions.asked[0].text.find("Too many retreat orders"), std::string::npos);
            EXPECT_EQ(unitsOf(game), unitsOf(before));
            EXPECT_EQ(game.retreatList.count(), c.lines);
            EXPECT_EQ(game.stage, "moves");
        } else {
            EXPECT_EQ(unitsOf(game), std::vector<std::string>{"ENG A(aaa)"});
        }
    }
}

TEST(ResolveRetreats, GameTextBeyondOneHundredLinesIsRefused) {
    for (int filler : {99, 100}) {
        SCOPED_TRACE(filler);
        TestBoard board = retreatBoard();
        board.unit("FRA", "A", "aaa", "dislodged", "bbb");
        board.unit("GER", "A", "ddd", "dislodged", "bbb").text("[ GER A(ddd) hold ]  dislodged");
        for (int i = 1; i < filler; ++i) {
            board.text("  line " + std::to_string(i));
        }
        Game& game = board.game;
        addLines(game, {"FRA A(aaa) disband", "GER A(ddd) disband"});
        const Game before = game;
        ScriptedQuestions questions;
        const bool fits = filler == 99; // one new line for FRA A(aaa)
        EXPECT_EQ(ResolveRetreats(game, questions), fits);
        if (fits) {
            EXPECT_EQ(game.gameText.count(), 100);
            EXPECT_EQ(game.gameText[100], "FRA A(aaa) !  disband");
        } else {
            ASSERT_EQ(questions.asked.size(), 1u);
            EXPECT_EQ(questions.asked[0].kind, "tell");
            EXPECT_EQ(textOf(game), textOf(before));
            EXPECT_EQ(unitsOf(game), unitsOf(before));
            EXPECT_EQ(game.stage, before.stage);
        }
    }
}

} // namespace
} // namespace wem
