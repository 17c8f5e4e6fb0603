// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatOrders.h"

#include "RetreatBoard.h"
#include "model/OrderText.h"
#include "phases/PhaseCapacity.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

using test::retreatBoard;
using test::ScriptedQuestions;

void loadLines(Game& game, const std::vector<std::string>& lines) {
    SortedList list;
    test::addLines(list, lines);
    loadOrderLines(game, list);
}

struct SplitCase {
    const char* line;
    const char* country;
    const char* unitType;
    const char* location;
    const char* kind;
    const char* location2;
    bool wellFormed;
};

TEST(RetreatOrders, SplitAndFormCheck) {
    const SplitCase cases[] = {
        {"FRA A(aaa) retreat ccc", "FRA", "A", "aaa", "RETREAT", "ccc", true},
        {"  FRA A(aaa)  Retreat   ccc  and more", "FRA", "A", "aaa", "RETREAT", "ccc", true},
        {"FRA A(aaa) RETREAT ccc", "FRA", "A", "aaa", "RETREAT", "ccc", true},
        {"FRA F(ddd.n) retreat SEA", "FRA", "F", "ddd.n", "RETREAT", "SEA", true},
        {"FRA A(aaa) disband", "FRA", "A", "aaa", "DISBAND", "", true},
        {"FRA A(aaa) Disband ccc", "FRA", "A", "aaa", "DISBAND", "", true},
        {"", "", "", "X", "(X)", "", false},
        {"fra A(aaa) retreat ccc", "fra", "A", "aaa", "RETREAT", "ccc", false},
        {"FRA A(aaa) retreat", "FRA", "A", "aaa", "RETREAT", "(X)", false},
        {"FRA A (aaa) retreat ccc", "FRA", "A ", "aaa", "RETREAT", "ccc", false},
        {"FRA a(aaa) disband", "FRA", "a", "aaa", "DISBAND", "", false},
        {"FRA A(aa) disband", "FRA", "A", "aa", "DISBAND", "", false},
        {"FRA A(aaa) hold", "FRA", "A", "aaa", "HOLD", "", false},
        {"FRA A(aaa) retreat CCC", "FRA", "A", "aaa", "RETREAT", "CCC", false},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        Game game = retreatBoard().game;
        loadLines(game, {c.line});
        SplitRetreatOrders(game);
        const Order& order = game.orders[1];
        EXPECT_EQ(order.country, c.country);
        EXPECT_EQ(order.unitType, c.unitType);
        EXPECT_EQ(order.location, c.location);
        EXPECT_EQ(order.kind, c.kind);
        EXPECT_EQ(order.location2, c.location2);

        ScriptedQuestions questions;
        EXPECT_TRUE(CheckRetreatSyntax(game, questions));
        EXPECT_EQ(order.valid, c.wellFormed);
        EXPECT_EQ(order.failed, !c.wellFormed);
        EXPECT_EQ(order.result, c.wellFormed ? "" : "syntax error");
        ASSERT_EQ(questions.asked.size(), c.wellFormed ? 0u : 1u);
        if (!c.wellFormed) {
            EXPECT_EQ(questions.asked[0].text,
                      "Warning: " + trimBlanks(c.line) + "\rsyntax error.\rContinue?");
            EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Warning);
        }
    }
}

TEST(RetreatOrders, NoToASyntaxWarningStopsBeforeTheLaterOrders) {
    Game game = retreatBoard().game;
    loadLines(game, {"ENG A(aaa) retreat", "ENG A(bbb) retreat", "FRA A(ccc) disband"});
    SplitRetreatOrders(game);
    ScriptedQuestions questions;
    questions.yesNoAnswers = {false};
    EXPECT_FALSE(CheckRetreatSyntax(game, questions));
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(game.orders[2].result, "");
    EXPECT_TRUE(game.orders[2].valid);
}

TEST(RetreatOrders, MatchingNamesOnlyDislodgedUnitsWrittenExactly) {
    Game game = retreatBoard()
                    .unit("FRA", "A", "aaa", "dislodged", "bbb")
                    .unit("FRA", "F", "ddd.n", "dislodged", "SEA")
                    .unit("GER", "A", "ccc")
                    .unit("GER", "A", "ddd", "dislodged", "bbb")
                    .game;
    loadLines(game, {"FRA A(aaa) retreat ccc", "FRA F(ddd.s) disband", "GER A(ccc) disband",
                     "FRA  A(aaa) disband", "GER A(ddd) retreat"});
    SplitRetreatOrders(game);
    ScriptedQuestions questions;
    ASSERT_TRUE(CheckRetreatSyntax(game, questions));
    ASSERT_TRUE(MatchRetreatUnits(game, questions));

    // Sorted: "FRA  A(aaa) disband" (two blanks) comes first; it splits to the same unit.
    EXPECT_EQ(game.orders[1].text, "FRA  A(aaa) disband");
    EXPECT_EQ(game.orders[1].unitIndex, 1);
    EXPECT_EQ(game.orders[2].unitIndex, 1);
    EXPECT_EQ(game.units[1].orderIndex, 2);           // the later of its two orders
    EXPECT_EQ(game.orders[3].result, "no such unit"); // another coast
    EXPECT_EQ(game.orders[4].result, "no such unit"); // not dislodged
    EXPECT_FALSE(game.orders[4].valid);

    // The fleet on ddd.n has no order of its own and gets a disband; GER A(ddd)'s only
    // order failed the form check but still counts as its order.
    ASSERT_EQ(game.orders.count(), 6);
    EXPECT_EQ(game.orders[6].text, "FRA F(ddd.n) disband");
    EXPECT_EQ(game.units[2].orderIndex, 6);
    EXPECT_EQ(game.units[4].orderIndex, 5);
    ASSERT_EQ(questions.asked.size(), 4u);
    EXPECT_EQ(questions.asked[0].text, "Warning: GER A(ddd) retreat\rsyntax error.\rContinue?");
    EXPECT_EQ(questions.asked[1].text, "Warning: FRA F(ddd.s) disband\rno such unit.\rContinue?");
    EXPECT_EQ(questions.asked[2].text, "Warning: GER A(ccc) disband\rno such unit.\rContinue?");
    EXPECT_EQ(questions.asked[3].text, "Warning: FRA F(ddd.n) unordered.\rContinue?");
}

TEST(RetreatOrders, AnUnorderedUnitGetsADisbandAndOneWarning) {
    Game game =
        retreatBoard().unit("ENG", "A", "bbb").unit("FRA", "A", "aaa", "dislodged", "bbb").game;
    SplitRetreatOrders(game);
    ScriptedQuestions questions;
    EXPECT_EQ(countUnorderedDislodgedUnits(game), 1);
    ASSERT_TRUE(MatchRetreatUnits(game, questions));
    ASSERT_EQ(game.orders.count(), 1);
    const Order& added = game.orders[1];
    EXPECT_EQ(added.text, "FRA A(aaa) disband");
    EXPECT_EQ(added.kind, "DISBAND");
    EXPECT_EQ(added.result, "unordered");
    EXPECT_TRUE(added.valid);
    EXPECT_FALSE(added.failed);
    EXPECT_EQ(added.unitIndex, 2);
    EXPECT_EQ(game.units[2].orderIndex, 1);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, "Warning: FRA A(aaa) unordered.\rContinue?");
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Warning);
}

TEST(RetreatOrders, NoToAnUnorderedUnitStopsAtOnce) {
    Game game = retreatBoard()
                    .unit("FRA", "A", "aaa", "dislodged", "bbb")
                    .unit("GER", "A", "ccc", "dislodged", "ddd")
                    .game;
    ScriptedQuestions questions;
    questions.yesNoAnswers = {false};
    EXPECT_FALSE(MatchRetreatUnits(game, questions));
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(game.orders.count(), 1);
}

struct MoveCase {
    const char* name;
    const char* line;
    const char* closedProvince; // "" for none
    const char* result;
    bool valid;
};

TEST(RetreatOrders, MoveCheck) {
    const MoveCase cases[] = {
        {"adjacent and open", "FRA A(aaa) retreat ccc", "", "", true},
        {"not adjacent", "FRA A(aaa) retreat ddd", "", "impossible move", false},
        {"army to sea", "FRA A(aaa) retreat SEA", "", "impossible move", false},
        {"standoff closed the empty province", "FRA A(aaa) retreat ccc", "ccc",
         "impossible (standoff)", false},
        {"closed, occupied: stays valid", "FRA A(aaa) retreat bbb", "bbb", "occupied", true},
        {"closed, occupied, not adjacent", "FRA A(aaa) retreat ddd", "ddd", "occupied", false},
        {"disbands are not examined", "FRA A(aaa) disband", "aaa", "", true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = retreatBoard();
        board.unit("FRA", "A", "aaa", "dislodged", "SEA").unit("ENG", "A", "bbb");
        board.unit("GER", "A", "ddd");
        if (*c.closedProvince != '\0') {
            board.closed(c.closedProvince);
        }
        Game& game = board.game;
        loadLines(game, {c.line});
        SplitRetreatOrders(game);
        ScriptedQuestions questions;
        ASSERT_TRUE(CheckRetreatSyntax(game, questions));
        ASSERT_TRUE(MatchRetreatUnits(game, questions));
        CheckRetreatMoves(game);
        EXPECT_EQ(game.orders[1].result, c.result);
        EXPECT_EQ(game.orders[1].valid, c.valid);
        EXPECT_TRUE(questions.asked.empty());
    }
}

TEST(RetreatOrders, AFleetMayNotRetreatInland) {
    Game game = retreatBoard().unit("FRA", "F", "aaa", "dislodged", "SEA").game;
    loadLines(game, {"FRA F(aaa) retreat bbb", "FRA F(aaa) retreat SEB"});
    SplitRetreatOrders(game);
    ScriptedQuestions questions;
    ASSERT_TRUE(MatchRetreatUnits(game, questions));
    CheckRetreatMoves(game);
    EXPECT_EQ(game.orders[1].result, "impossible move");
    EXPECT_EQ(game.orders[2].result, "");
    EXPECT_TRUE(game.orders[2].valid);
}

} // namespace
} // namespace wem
