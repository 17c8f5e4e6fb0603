// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderSyntax.h"

#include "MovementBoard.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

Order splitLine(const std::string& line) {
    Order order;
    order.text = line;
    SplitOrder(order);
    return order;
}

struct SplitCase {
    std::string line;
    std::string country, unitType, location, kind;
    std::string country2, unitType2, location2, kind2, dest2;
};

TEST(SplitOrders, FieldsOfEachKind) {
    const std::vector<SplitCase> cases = {
        {"ENG A(abc) - def", "ENG", "A", "abc", "-", "", "", "def", "", ""},
        {"ENG A(abc)- def", "ENG", "A", "abc", "-", "", "", "def", "", ""},
        {"ENG A(abc) -def", "ENG", "A", "abc", "-DEF", "", "", "", "", ""},
        {"ENG A (abc) - def", "ENG", "A ", "abc", "-", "", "", "def", "", ""},
        {"ENG A( abc ) - def", "ENG", "A", "abc ", "-", "", "", "def", "", ""},
        {"ENG A(abc) HoLd", "ENG", "A", "abc", "HOLD", "", "", "", "", ""},
        {"FRA A(ghi) S A(abc) - def", "FRA", "A", "ghi", "S", "FRA", "A", "abc", "-", "def"},
        {"FRA A(ghi) s ENG A(abc) - def", "FRA", "A", "ghi", "S", "ENG", "A", "abc", "-", "def"},
        {"FRA A(ghi) s A(jkl) hold", "FRA", "A", "ghi", "S", "FRA", "A", "jkl", "HOLD", ""},
        {"FRA A(ghi) S A(abc)", "FRA", "A", "ghi", "S", "FRA", "A", "abc", "(X)", ""},
        {"ENG F(SEA) c A(abc) - mno", "ENG", "F", "SEA", "C", "ENG", "A", "abc", "-", "mno"},
        {"ENG F(SEA) C A(abc) hold", "ENG", "F", "SEA", "C", "ENG", "A", "abc", "hold", "(X)"},
        {"ENG A(abc) - def and more", "ENG", "A", "abc", "-", "", "", "def", "", ""},
        {"  ENG  A(abc) - def  ", "ENG", "A", "abc", "-", "", "", "def", "", ""},
        {"ENG A(abc) X", "ENG", "A", "abc", "X", "", "", "", "", ""},
        {"ENG", "ENG", "", "X", "(X)", "", "", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Order order = splitLine(c.line);
        EXPECT_EQ(order.country, c.country);
        EXPECT_EQ(order.unitType, c.unitType);
        EXPECT_EQ(order.location, c.location);
        EXPECT_EQ(order.kind, c.kind);
        EXPECT_EQ(order.country2, c.country2);
        EXPECT_EQ(order.unitType2, c.unitType2);
        EXPECT_EQ(order.location2, c.location2);
        EXPECT_EQ(order.kind2, c.kind2);
        EXPECT_EQ(order.dest2, c.dest2);
        EXPECT_TRUE(order.valid);
        EXPECT_FALSE(order.failed);
    }
}

TEST(SplitOrders, TrimsTheTextAndClearsEarlierFields) {
    Order order;
    order.text = "  ENG A(abc) hold  ";
    order.location2 = "old";
    order.dest2 = "old";
    order.unitIndex = 7;
    order.result = "cut";
    order.failed = true;
    SplitOrder(order);
    EXPECT_EQ(order.text, "ENG A(abc) hold");
    EXPECT_EQ(order.location2, "");
    EXPECT_EQ(order.dest2, "");
    EXPECT_EQ(order.unitIndex, 0);
    EXPECT_EQ(order.result, "");
    EXPECT_FALSE(order.failed);
}

// The words end the move line; its destination stays as written before them.
TEST(SplitOrders, AMoveMayEndWithViaConvoy) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ENG A(lon) - bel via convoy", true},
        {"ENG A(lon) - bel VIA Convoy", true},
        {"ENG A(lon) - bel   via   convoy  ", true},
        {"ENG A(lon)- bel via convoy", true},
        {"ENG A(lon) - bel please via convoy", true},
        {"ENG A(lon) - bel", false},
        {"ENG A(lon) - bel via convoys", false},
        {"ENG A(lon) - bel viaconvoy", false},
        {"ENG A(lon) - bel xvia convoy", false},
        {"ENG A(lon) - bel via convoy now", false},
        {"ENG A(lon) - via convoy", false},
        {"ENG A(lon) hold via convoy", false},
        {"ENG F(NTH) C A(lon) - bel via convoy", false},
        {"ENG A(yor) S A(lon) - bel via convoy", false},
    };
    for (const auto& [line, viaConvoy] : cases) {
        SCOPED_TRACE(line);
        const Order order = splitLine(line);
        EXPECT_EQ(SaysViaConvoy(order), viaConvoy);
        if (order.kind == "-" && order.text.find("bel") != std::string::npos) {
            EXPECT_EQ(order.location2, "bel");
        }
    }
}

Game gameWithOrders(const std::vector<std::string>& lines) {
    test::TestBoard board = test::movementBoard();
    for (const std::string& line : lines) {
        Order order;
        order.text = line;
        board.game.orders.append(order);
    }
    SplitOrders(board.game);
    return board.game;
}

TEST(CheckOrderSyntax, AcceptsAndRejectsLines) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ENG A(abc) - def", true},
        {"ENG A(abc)- def", true},
        {"ENG A(abc) -def", false},
        {"ENG A(abc)-def", false},
        {"ENG A (abc) - def", false},
        {"eng A(abc) - def", false},
        {"ENG a(abc) - def", false},
        {"ENG A(ABC) - def", false},
        {"ENG A(abc) - DEF", false},
        {"ENG A( abc) - def", true},
        {"ENG A(abc ) - def", false},
        {"ENG A(abc) HoLd", true},
        {"ENG F(SEA) hold", true},
        {"ENG A(abc)", false},
        {"ENG A(abc) X", false},
        {"FRA A(ghi) S ENG A(abc) - def", true},
        {"FRA A(ghi) s A(jkl) hold", true},
        {"FRA A(ghi) S A(abc)", false},
        {"FRA A(ghi) S XYZ A(abc) hold", false},
        {"FRA A(ghi) S A(abc) - xyz", false},
        {"FRA A(ghi) S A(abc) C def", false},
        {"ENG F(SEA) C A(abc) - mno", true},
        {"ENG F(SEA) C FRA A(abc) - mno", true},
        {"ENG F(def) C A(abc) - mno", false},
        {"ENG A(SEA) C A(abc) - mno", false},
        {"ENG F(SEA) C F(abc) - mno", false},
        {"ENG F(SEA) C A(abc) hold", false},
        {"ENG A(abc) - def with a remark", true},
        {"ENG A(abc) unordered; hold", false},
    };
    for (const auto& [line, wellFormed] : cases) {
        SCOPED_TRACE(line);
        Game game = gameWithOrders({line});
        ScriptedQuestions questions;
        EXPECT_TRUE(CheckOrderSyntax(game, questions));
        const Order& order = game.orders[1];
        EXPECT_EQ(order.valid, wellFormed);
        EXPECT_EQ(order.failed, !wellFormed);
        EXPECT_EQ(order.result, wellFormed ? "" : "syntax error");
        EXPECT_EQ(questions.asked.size(), wellFormed ? 0U : 1U);
    }
}

TEST(CheckOrderSyntax, AsksOncePerBadOrderAndStopsAtNo) {
    Game game = gameWithOrders(
        {"ENG A(abc) -def", "ENG A(def) hold", "FRA A(xyz) hold", "FRA A(ghi) S A(abc)"});
    ScriptedQuestions questions;
    questions.yesNoAnswers = {true, false};
    EXPECT_FALSE(CheckOrderSyntax(game, questions));
    ASSERT_EQ(questions.asked.size(), 2U);
    EXPECT_EQ(questions.asked[0].text, "Warning: ENG A(abc) -def\rsyntax error.\rContinue?");
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Exclamation);
    EXPECT_EQ(questions.asked[1].text, "Warning: FRA A(xyz) hold\rsyntax error.\rContinue?");
    EXPECT_EQ(game.orders[3].result, "syntax error");
    // The check ended at the No: the last bad order was never looked at.
    EXPECT_TRUE(game.orders[4].valid);
    EXPECT_EQ(game.orders[4].result, "");
}

} // namespace
} // namespace wem
