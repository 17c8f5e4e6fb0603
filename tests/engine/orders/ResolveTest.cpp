// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/Resolve.h"

#include "MovementBoard.h"
#include "model/Lookups.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

// ENG A(abc) and FRA A(def) on the movement board, with last season's text.
test::TestBoard twoArmies() {
    test::TestBoard board = test::movementBoard();
    board.unit("ENG", "A", "abc").unit("FRA", "A", "def");
    board.text("  last season's line  ");
    for (Unit& unit : board.game.units) {
        unit.origin = "unknown";
    }
    return board;
}

struct StopCase {
    const char* name;
    std::vector<std::string> lines;
    std::deque<bool> yesNo;
    std::deque<std::string> dialog;
    std::string lastQuestion;
};

TEST(Resolve, NoAtAnyQuestionLeavesTheSituationUntouched) {
    const std::vector<StopCase> cases = {
        {"syntax error",
         {"ENG A(abc) -def", "FRA A(def) hold"},
         {false},
         {},
         "Warning: ENG A(abc) -def\rsyntax error.\rContinue?"},
        {"no such unit",
         {"ENG A(abc) - def", "FRA A(mno) hold"},
         {false},
         {},
         "Warning: FRA A(mno) hold\rno such unit.\rContinue?"},
        {"unordered unit",
         {"ENG A(abc) - def"},
         {},
         {"No"},
         "Warning: FRA A(def) unordered.\rContinue?"},
        {"impossible move",
         {"ENG A(abc) - mno", "FRA A(def) hold"},
         {false},
         {},
         "Warning: ENG A(abc) - mno\rimpossible move.\rContinue?"},
        {"impossible support",
         {"ENG A(abc) S FRA A(def) - ghi", "FRA A(def) - ghi"},
         {false},
         {},
         "Warning: ENG A(abc) S FRA A(def) - ghi\rimpossible support.\rContinue?"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = twoArmies();
        test::addLines(board.game.orderList, c.lines);
        ScriptedQuestions questions;
        questions.yesNoAnswers = c.yesNo;
        questions.dialogAnswers = c.dialog;
        EXPECT_FALSE(Resolve(board.game, questions));
        ASSERT_FALSE(questions.asked.empty());
        EXPECT_EQ(questions.asked.back().text, c.lastQuestion);
        EXPECT_EQ(test::unitsOf(board.game),
                  (std::vector<std::string>{"ENG A(abc)", "FRA A(def)"}));
        EXPECT_EQ(test::textOf(board.game), std::vector<std::string>{"  last season's line  "});
        EXPECT_EQ(board.game.orderList.lines(), c.lines);
        EXPECT_EQ(board.game.stage, "moves");
        for (const Unit& unit : board.game.units) {
            EXPECT_EQ(unit.origin, unit.location);
        }
        for (const Province& province : board.game.provinces) {
            EXPECT_TRUE(province.retreatOpen);
        }
    }
}

TEST(Resolve, NoAtTheSecondUnorderedUnitKeepsTwoHoldsUntilTheNextResolve) {
    test::TestBoard board = twoArmies();
    board.unit("GER", "A", "mno");
    ScriptedQuestions questions;
    questions.dialogAnswers = {"Yes", "No"};
    ASSERT_FALSE(Resolve(board.game, questions));
    ASSERT_EQ(board.game.orders.count(), 2);
    EXPECT_EQ(board.game.orders[2].text, "FRA A(def) unordered; hold");

    board.game.orderList.add("GER A(mno) hold");
    questions.asked.clear();
    ASSERT_TRUE(Resolve(board.game, questions));
    EXPECT_EQ(test::questionTexts(questions),
              (std::vector<std::string>{"Warning: ENG A(abc) unordered.\rContinue?",
                                        "Warning: FRA A(def) unordered.\rContinue?"}));
    EXPECT_EQ(test::textOf(board.game),
              (std::vector<std::string>{"  GER A(mno) hold  ", "  ENG A(abc) unordered; hold  ",
                                        "  FRA A(def) unordered; hold  "}));
}

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("ENG A(abc) - def " + std::to_string(i));
    }
    return lines;
}

TEST(Resolve, RefusesOrdersBeyondTheTableBeforeChangingAnything) {
    struct Case {
        const char* name;
        int lines;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"81 lines", 81, true},
        {"80 lines and a hold for the unordered French army", 80, true},
        {"79 lines and that hold fill the table", 79, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = twoArmies();
        test::addLines(board.game.orderList, numberedLines(c.lines));
        Order earlier;
        earlier.text = "earlier order";
        board.game.orders.append(earlier);
        ScriptedQuestions questions;
        EXPECT_EQ(Resolve(board.game, questions), !c.refused);
        if (!c.refused) {
            EXPECT_EQ(board.game.gameText.count(), 80);
            continue;
        }
        ASSERT_EQ(questions.asked.size(), 1U);
        EXPECT_EQ(questions.asked[0].kind, "tell");
        EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Critical);
        EXPECT_NE(questions.asked[0].text.find("80"), std::string::npos);
        EXPECT_EQ(board.game.orders.count(), 1);
        EXPECT_EQ(board.game.orders[1].text, "earlier order");
        EXPECT_EQ(board.game.orderList.count(), c.lines);
        EXPECT_EQ(board.game.units[1].origin, "unknown");
        EXPECT_EQ(test::textOf(board.game), std::vector<std::string>{"  last season's line  "});
    }
}

TEST(Resolve, ChoosesTheNextStage) {
    struct Case {
        const char* name;
        std::string season;
        std::vector<std::string> lines;
        std::string stage;
        std::string splOwner;
    };
    // ENG F(SEA) stands beside spl.n; FRA A(def) may be dislodged from abc with support.
    const std::vector<Case> cases = {
        {"Spring without a dislodgement", "Spring", {"ENG F(SEA) - spl.n"}, "finished", ""},
        {"Autumn without a dislodgement: the centres change hands",
         "Autumn",
         {"ENG F(SEA) - spl.n"},
         "adjustments",
         "ENG"},
        {"Spring with a dislodgement",
         "Spring",
         {"ENG A(abc) - def", "ENG A(jkl) S A(abc) - def"},
         "retreats",
         ""},
        {"Autumn with a dislodgement: the centres wait for the retreats",
         "Autumn",
         {"ENG F(SEA) - spl.n", "ENG A(abc) - def", "ENG A(jkl) S A(abc) - def"},
         "retreats",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = test::movementBoard();
        board.unit("ENG", "F", "SEA").unit("ENG", "A", "abc").unit("ENG", "A", "jkl");
        board.unit("FRA", "A", "def");
        board.game.season = c.season;
        test::addLines(board.game.orderList, c.lines);
        ScriptedQuestions questions;
        ASSERT_TRUE(Resolve(board.game, questions));
        EXPECT_EQ(board.game.stage, c.stage);
        EXPECT_EQ(board.game.provinces[FindProvince(board.game, "spl")].owner, c.splOwner);
        EXPECT_TRUE(board.game.orderList.empty());
        EXPECT_EQ(board.game.orders.count(), 0);
    }
}

TEST(Resolve, MarksDislodgedUnitsWithTheAttackersOrigin) {
    test::TestBoard board = twoArmies();
    board.unit("ENG", "A", "jkl");
    test::addLines(board.game.orderList, {"ENG A(jkl) - def", "ENG A(abc) S A(jkl) - def"});
    ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(board.game, questions));
    const Unit& french = board.game.units[2];
    EXPECT_EQ(french.status, "dislodged");
    EXPECT_EQ(french.dislodgedFrom, "jkl");
    EXPECT_EQ(french.location, "def");
}

TEST(Resolve, TellsOnceThatConvoysAreNotFullyChecked) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int messages;
    };
    const std::vector<Case> cases = {
        {"no convoy order", {"ENG A(abc) - def", "ENG F(SEA) hold"}, 0},
        {"one working convoy", {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi"}, 1},
        {"two convoys of one army",
         {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi", "ENG F(OCE) C A(abc) - ghi"},
         1},
        {"a convoy that is not used", {"ENG A(abc) - def", "ENG F(SEA) C A(abc) - ghi"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = test::movementBoard();
        board.unit("ENG", "A", "abc").unit("ENG", "F", "SEA").unit("ENG", "F", "OCE");
        test::addLines(board.game.orderList, c.lines);
        ScriptedQuestions questions;
        questions.dialogAnswers = {"Yes to all"};
        ASSERT_TRUE(Resolve(board.game, questions));
        int messages = 0;
        for (const auto& asked : questions.asked) {
            if (asked.kind == "tell") {
                EXPECT_EQ(asked.text, "Convoys are not fully checked.");
                EXPECT_EQ(asked.icon, Questions::Icon::Information);
                ++messages;
            }
        }
        EXPECT_EQ(messages, c.messages);
    }
}

TEST(Resolve, AnEmptyOrderListHoldsEveryUnit) {
    test::TestBoard board = twoArmies();
    ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(board.game, questions));
    EXPECT_EQ(questions.asked.size(), 2U);
    EXPECT_EQ(test::textOf(board.game),
              (std::vector<std::string>{"  ENG A(abc) unordered; hold  ",
                                        "  FRA A(def) unordered; hold  "}));
    EXPECT_EQ(test::unitsOf(board.game), (std::vector<std::string>{"ENG A(abc)", "FRA A(def)"}));
    EXPECT_EQ(board.game.stage, "finished");
}

} // namespace
} // namespace wem
