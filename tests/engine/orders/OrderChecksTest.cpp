// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderChecks.h"

#include "MovementBoard.h"
#include "orders/OrderSyntax.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

// A position with the lines loaded into the Orders table in the given order and split.
Game splitPosition(const std::vector<std::string>& units, const std::vector<std::string>& lines) {
    test::TestBoard board = test::movementBoard();
    test::placeUnits(board, units);
    for (const std::string& line : lines) {
        Order order;
        order.text = line;
        board.game.orders.append(order);
    }
    SplitOrders(board.game);
    return board.game;
}

TEST(MatchOrderUnits, TiesOrdersToTheLastMatchingUnitAndUnitsToTheirLastOrder) {
    Game game = splitPosition({"ENG A(abc)", "ENG A(def)"},
                              {"ENG  A(abc) hold", "ENG A(abc) - jkl", "ENG A(def) hold"});
    ScriptedQuestions questions;
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(game.orders.count(), 3);
    EXPECT_EQ(game.orders[1].unitIndex, 1);
    EXPECT_EQ(game.orders[2].unitIndex, 1);
    EXPECT_EQ(game.units[1].orderIndex, 2);
    EXPECT_EQ(game.units[2].orderIndex, 3);
}

TEST(MatchOrderUnits, AsksAboutMissingUnitsThenUnorderedUnitsAndAppendsHolds) {
    Game game = splitPosition({"FRA A(mno)", "ENG A(abc)", "GER F(SEA)"},
                              {"ENG A(def) - abc", "ENG A(abc) -def", "GER A(SEA) hold"});
    ScriptedQuestions syntaxQuestions;
    CheckOrderSyntax(game, syntaxQuestions);
    ScriptedQuestions questions;
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    // The line that failed the form check still belongs to ENG A(abc): no hold for it.
    EXPECT_EQ(test::questionTexts(questions),
              (std::vector<std::string>{
                  "Warning: ENG A(def) - abc\rno such unit.\rContinue?",
                  "Warning: GER A(SEA) hold\rno such unit.\rContinue?",
                  "Warning: FRA A(mno) unordered.\rContinue?",
                  "Warning: GER F(SEA) unordered.\rContinue?",
              }));
    EXPECT_EQ(questions.asked[0].kind, "yesno");
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Exclamation);
    EXPECT_EQ(questions.asked[2].kind, "yesnoall");
    ASSERT_EQ(game.orders.count(), 5);
    EXPECT_EQ(game.orders[1].result, "no such unit");
    EXPECT_FALSE(game.orders[1].valid);
    const Order& hold = game.orders[4];
    EXPECT_EQ(hold.text, "FRA A(mno) unordered; hold");
    EXPECT_EQ(hold.kind, "HOLD");
    EXPECT_TRUE(hold.valid);
    EXPECT_EQ(hold.unitIndex, 1);
    EXPECT_EQ(game.units[1].orderIndex, 4);
    EXPECT_EQ(game.orders[5].text, "GER F(SEA) unordered; hold");
    EXPECT_EQ(game.units[2].orderIndex, 2);
}

TEST(MatchOrderUnits, UnorderedUnitDialogAnswers) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        bool carryOn;
        int questionsAsked;
        int holdsAppended;
    };
    const std::vector<Case> cases = {
        {"Yes to every question", {"Yes", "Yes", "Yes"}, true, 3, 3},
        {"Yes to all silences the rest", {"Yes", "Yes to all"}, true, 2, 3},
        {"closing the dialog goes on", {"Warning: ENG A(abc) unordered.\rContinue?"}, true, 3, 3},
        {"No at the second question stops after its hold", {"Yes", "No"}, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = splitPosition({"ENG A(abc)", "ENG A(def)", "ENG A(jkl)"}, {});
        ScriptedQuestions questions;
        questions.dialogAnswers = {c.answers.begin(), c.answers.end()};
        EXPECT_EQ(MatchOrderUnits(game, questions), c.carryOn);
        EXPECT_EQ(static_cast<int>(questions.asked.size()), c.questionsAsked);
        EXPECT_EQ(game.orders.count(), c.holdsAppended);
    }
}

TEST(MatchOrderUnits, YesToAllCountsForOneResolveOnly) {
    ScriptedQuestions questions;
    questions.dialogAnswers = {"Yes to all"};
    Game game = splitPosition({"ENG A(abc)", "ENG A(def)"}, {});
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    game.orders.clear();
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    EXPECT_EQ(questions.asked.size(), 3U);
}

TEST(MatchOrderUnits, NoSuchUnitAnsweredNoStopsBeforeTheUnitPass) {
    Game game = splitPosition({"ENG A(abc)"}, {"ENG A(xyz) hold", "ENG F(abc) hold"});
    ScriptedQuestions questions;
    questions.yesNoAnswers = {false};
    EXPECT_FALSE(MatchOrderUnits(game, questions));
    EXPECT_EQ(questions.asked.size(), 1U);
    EXPECT_EQ(game.orders.count(), 2);
    EXPECT_TRUE(game.orders[2].valid);
}

struct LinkCase {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> lines;
    int order;         // the support or convoy looked at
    int link;          // expected Link, 0 with "not used"
    int convoyedOrder; // the move made Convoyed, 0 for none
};

TEST(MatchOrderUnits, LinksSupportsAndConvoys) {
    const std::vector<LinkCase> cases = {
        {"a support of exactly that move",
         {"ENG A(abc)", "FRA A(jkl)"},
         {"ENG A(abc) - def", "FRA A(jkl) S ENG A(abc) - def"},
         2,
         1,
         0},
        {"a support of a move to another coast is not used",
         {"ENG F(SEA)", "FRA F(OCE)"},
         {"ENG F(SEA) - spl.n", "FRA F(OCE) S ENG F(SEA) - spl.s"},
         2,
         0,
         0},
        {"a support of a move written in other letter case is not used",
         {"ENG A(abc)", "FRA A(jkl)"},
         {"ENG A(abc) - def", "FRA A(jkl) S ENG A(abc) - DEF"},
         2,
         0,
         0},
        {"a support to hold of a unit ordered to move is not used",
         {"ENG A(abc)", "ENG A(jkl)"},
         {"ENG A(abc) - def", "ENG A(jkl) S A(abc) hold"},
         2,
         0,
         0},
        {"a support to hold of a unit that supports is linked",
         {"ENG A(abc)", "ENG A(jkl)", "ENG A(mno)"},
         {"ENG A(abc) S A(mno) - def", "ENG A(jkl) S A(abc) hold", "ENG A(mno) - def"},
         2,
         1,
         0},
        {"a support to hold of a unit without a line links to its hold order",
         {"ENG A(abc)", "ENG A(jkl)"},
         {"ENG A(jkl) S A(abc) hold"},
         1,
         2,
         0},
        {"a convoy of an army moving elsewhere is not used",
         {"ENG A(abc)", "ENG F(SEA)"},
         {"ENG A(abc) - def", "ENG F(SEA) C A(abc) - ghi"},
         2,
         0,
         0},
        {"a matching convoy makes the move convoyed, adjacent or not",
         {"ENG A(abc)", "ENG F(SEA)"},
         {"ENG A(abc) - def", "ENG F(SEA) C A(abc) - def"},
         2,
         1,
         1},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = splitPosition(c.units, c.lines);
        ScriptedQuestions questions;
        ASSERT_TRUE(MatchOrderUnits(game, questions));
        const Order& order = game.orders[c.order];
        EXPECT_EQ(order.link, c.link);
        EXPECT_EQ(order.valid, c.link != 0);
        EXPECT_EQ(order.result, c.link != 0 ? "" : "not used");
        for (int i = 1; i <= game.orders.count(); ++i) {
            EXPECT_EQ(game.orders[i].convoyed, i == c.convoyedOrder) << "order " << i;
        }
    }
}

TEST(MatchOrderUnits, NotUsedIsNeverAsked) {
    Game game = splitPosition({"ENG A(abc)", "ENG A(jkl)"},
                              {"ENG A(abc) - def", "ENG A(jkl) S A(abc) hold"});
    ScriptedQuestions questions;
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(game.orders[2].result, "not used");
}

struct MoveCheckCase {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> lines;
    int order;
    std::string result; // "" when possible
};

TEST(CheckOrderMoves, RejectsImpossibleMovesAndSupports) {
    const std::vector<MoveCheckCase> cases = {
        {"an adjacent move", {"ENG A(abc)"}, {"ENG A(abc) - def"}, 1, ""},
        {"a move that is not adjacent", {"ENG A(abc)"}, {"ENG A(abc) - mno"}, 1, "impossible move"},
        {"an army into a sea, even convoyed",
         {"ENG A(abc)", "ENG F(SEA)"},
         {"ENG A(abc) - OCE", "ENG F(SEA) C A(abc) - OCE"},
         1,
         "impossible move"},
        {"a fleet inland", {"ENG F(def)"}, {"ENG F(def) - mno"}, 1, "impossible move"},
        {"a fleet to the bare province of a coast",
         {"ENG F(SEA)"},
         {"ENG F(SEA) - spl"},
         1,
         "impossible move"},
        {"a fleet to a coast it touches", {"ENG F(SEA)"}, {"ENG F(SEA) - spl.n"}, 1, ""},
        {"a fleet to the other coast",
         {"ENG F(SEA)"},
         {"ENG F(SEA) - spl.s"},
         1,
         "impossible move"},
        {"a convoyed move is not tested for adjacency",
         {"ENG A(abc)", "ENG F(SEA)"},
         {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi"},
         1,
         ""},
        {"a support into a neighbour",
         {"ENG A(abc)", "ENG A(jkl)"},
         {"ENG A(abc) - def", "ENG A(jkl) S A(abc) - def"},
         2,
         ""},
        {"a support into a province out of reach",
         {"ENG A(abc)", "ENG A(stu)"},
         {"ENG A(abc) - def", "ENG A(stu) S A(abc) - def"},
         2,
         "impossible support"},
        {"a support to hold tests the supported unit's province",
         {"ENG A(abc)", "ENG A(mno)"},
         {"ENG A(abc) hold", "ENG A(mno) S A(abc) hold"},
         2,
         "impossible support"},
        {"a fleet supports into a province with coasts when it reaches one of them",
         {"ENG F(SEA)", "ENG F(OCE)"},
         {"ENG F(OCE) S F(SEA) - spl.n", "ENG F(SEA) - spl.n"},
         1,
         ""},
    };
    for (const MoveCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = splitPosition(c.units, c.lines);
        ScriptedQuestions questions;
        ASSERT_TRUE(MatchOrderUnits(game, questions));
        questions.asked.clear();
        ASSERT_TRUE(CheckOrderMoves(game, questions));
        const Order& order = game.orders[c.order];
        EXPECT_EQ(order.result, c.result);
        EXPECT_EQ(order.valid, c.result.empty());
        if (c.result.empty()) {
            EXPECT_TRUE(questions.asked.empty());
        } else {
            ASSERT_EQ(questions.asked.size(), 1U);
            EXPECT_EQ(questions.asked[0].text,
                      "Warning: " + order.text + "\r" + c.result + ".\rContinue?");
            EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Exclamation);
        }
    }
}

TEST(CheckOrderMoves, NoAtAMoveStopsBeforeTheSupports) {
    Game game = splitPosition({"ENG A(abc)", "ENG A(stu)"},
                              {"ENG A(abc) - mno", "ENG A(stu) S A(abc) - mno"});
    ScriptedQuestions questions;
    ASSERT_TRUE(MatchOrderUnits(game, questions));
    questions.yesNoAnswers = {false};
    EXPECT_FALSE(CheckOrderMoves(game, questions));
    EXPECT_EQ(game.orders[1].result, "impossible move");
    EXPECT_EQ(game.orders[2].result, "");
}

TEST(RecordSeasonStart, NotesLocationsAndOwners) {
    test::TestBoard board = test::movementBoard();
    board.unit("ENG", "F", "spl.n");
    board.game.units[1].origin = "unknown";
    board.game.provinces[FindProvince(board.game, "mno")].ownerAtStart = "unknown";
    RecordSeasonStart(board.game);
    EXPECT_EQ(board.game.units[1].origin, "spl.n");
    for (const Province& province : board.game.provinces) {
        EXPECT_EQ(province.ownerAtStart, province.owner) << province.abbrev;
    }
}

} // namespace
} // namespace wem
