// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentOrders.h"

#include "AdjustmentBoard.h"
#include "model/OrderText.h"
#include "phases/PhaseCapacity.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::adjustmentBoard;
using test::ScriptedQuestions;

void loadLines(Game& game, const std::vector<std::string>& lines) {
    SortedList list;
    test::addLines(list, lines);
    loadOrderLines(game, list);
}

struct SyntaxCase {
    const char* line;
    const char* country;
    const char* kind;
    const char* unitType;
    const char* location;
    bool wellFormed;
};

TEST(AdjustmentOrders, SplitAndFormCheck) {
    const SyntaxCase cases[] = {
        {"ENG build A(edi)", "ENG", "BUILD", "A", "edi", true},
        {"eng Build A(edi)", "ENG", "BUILD", "A", "edi", true},
        {"  ENG  build   F(edi) then more ", "ENG", "BUILD", "F", "edi", true},
        {"ENG disband A(lon) ", "ENG", "DISBAND", "A", "lon", true},
        {"ENG BUILD a(edi)", "ENG", "BUILD", "a", "edi", false},
        {"ENG build A (edi)", "ENG", "BUILD", "A ", "edi", false},
        {"ENG build A(EDI)", "ENG", "BUILD", "A", "EDI", false},
        {"ENG make A(edi)", "ENG", "MAKE", "A", "edi", false},
        {"XYZ build A(edi)", "XYZ", "BUILD", "A", "edi", false},
        {"", "", "(X)", "", "X", false},
    };
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.line);
        Game game = adjustmentBoard().game;
        loadLines(game, {c.line});
        SplitAdjustmentOrders(game);
        const Order& order = game.orders[1];
        EXPECT_EQ(order.text, trimBlanks(c.line));
        EXPECT_EQ(order.country, c.country);
        EXPECT_EQ(order.kind, c.kind);
        EXPECT_EQ(order.unitType, c.unitType);
        EXPECT_EQ(order.location, c.location);

        ScriptedQuestions questions;
        EXPECT_TRUE(CheckAdjustmentSyntax(game, questions));
        EXPECT_EQ(order.valid, c.wellFormed);
        EXPECT_EQ(order.result, c.wellFormed ? "" : "syntax error");
        ASSERT_EQ(questions.asked.size(), c.wellFormed ? 0u : 1u);
        if (!c.wellFormed) {
            EXPECT_EQ(questions.asked[0].text,
                      "Warning: " + trimBlanks(c.line) + "\rsyntax error.\rContinue?");
            EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Warning);
        }
    }
}

struct PositionCase {
    const char* line;
    const char* result; // "" when the order passes
    const char* reason;
};

TEST(AdjustmentOrders, BuildsAndDisbandsAgainstThePosition) {
    const PositionCase cases[] = {
        {"ENG build A(edi)", "", ""},
        {"ENG build F(edi)", "", ""},
        {"TUR build A(bul)", "", ""},
        // Home and owner are read off the coast's province, the unit type off the coast.
        {"TUR build F(bul.e)", "", ""},
        {"TUR build A(bul.s)", "impossible unit", "impossible unit."},
        {"RUS build F(mos)", "impossible unit", "impossible unit."},
        {"ENG build A(yor)", "not a home centre", "not home centre."},
        {"FRA build A(lon)", "not a home centre", "not home centre."},
        {"ENG build F(NTH)", "not a home centre", "not home centre."},
        {"FRA build A(par)", "centre not owned", "centre not owned."},
        {"ENG build F(lon)", "centre not empty1", "centre not empty1."},
        {"RUS build F(stp.n)", "centre not empty1", "centre not empty1."},
        {"RUS build A(stp)", "centre not empty1", "centre not empty1."},
        {"ENG disband A(lon)", "", ""},
        {"RUS disband F(stp.s)", "", ""},
        {"ENG disband F(lon)", "no such unit", "no such unit."},
        {"FRA disband A(lon)", "no such unit", "no such unit."},
        {"ENG disband A(edi)", "no such unit", "no such unit."},
        {"RUS disband F(stp.n)", "no such unit", "no such unit."},
        {"RUS disband F(stp)", "no such unit", "no such unit."},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.line);
        Game game = adjustmentBoard().unit("ENG", "A", "lon").unit("RUS", "F", "stp.s").game;
        loadLines(game, {c.line});
        SplitAdjustmentOrders(game);
        ScriptedQuestions questions;
        ASSERT_TRUE(CheckAdjustmentSyntax(game, questions));
        EXPECT_TRUE(CheckBuildsAndDisbands(game, questions));
        const bool passes = *c.result == '\0';
        EXPECT_EQ(game.orders[1].result, c.result);
        EXPECT_EQ(game.orders[1].valid, passes);
        EXPECT_EQ(game.orders[1].failed, !passes);
        ASSERT_EQ(questions.asked.size(), passes ? 0u : 1u);
        if (!passes) {
            EXPECT_EQ(questions.asked[0].text,
                      "Warning: " + std::string(c.line) + "\r" + c.reason + "\rContinue?");
        }
    }
}

TEST(AdjustmentOrders, AnOrderRejectedForItsFormIsExaminedAgain) {
    Game game = adjustmentBoard().game;
    loadLines(game, {"ENG make A(edi)", "ENG build A(zzz)"});
    SplitAdjustmentOrders(game);
    ScriptedQuestions questions;
    ASSERT_TRUE(CheckAdjustmentSyntax(game, questions));
    ASSERT_TRUE(CheckBuildsAndDisbands(game, questions));
    // The unknown keyword is checked as a disband; a build of no province is skipped.
    EXPECT_EQ(game.orders[1].text, "ENG build A(zzz)");
    EXPECT_EQ(game.orders[1].result, "syntax error");
    EXPECT_EQ(game.orders[2].result, "no such unit");
    EXPECT_FALSE(game.orders[2].valid);
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_EQ(questions.asked[2].text, "Warning: ENG make A(edi)\rno such unit.\rContinue?");
}

TEST(AdjustmentOrders, OrdersInOneProvinceClashInPairs) {
    struct ClashCase {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> questions;
        std::vector<std::string> results;
    };
    const ClashCase cases[] = {
        {"two builds in one province",
         {"ENG build A(edi)", "ENG build F(edi)"},
         {"Warning: ENG build A(edi) clashes with ENG build F(edi)\rContinue?"},
         {"clash", "clash"}},
        {"three orders: every pair",
         {"TUR build A(bul)", "TUR build F(bul.e)", "TUR build F(bul.s)"},
         {"Warning: TUR build A(bul) clashes with TUR build F(bul.e)\rContinue?",
          "Warning: TUR build A(bul) clashes with TUR build F(bul.s)\rContinue?",
          "Warning: TUR build F(bul.e) clashes with TUR build F(bul.s)\rContinue?"},
         {"clash", "clash", "clash"}},
        {"two disbands of one unit",
         {"ENG disband A(lon)", "ENG disband A(lon) again"},
         {"Warning: ENG disband A(lon) clashes with ENG disband A(lon) again\rContinue?"},
         {"clash", "clash"}},
        {"rejected orders do not clash",
         {"ENG build A(lon)", "ENG disband A(lon)"},
         {"Warning: ENG build A(lon)\rcentre not empty1.\rContinue?"},
         {"centre not empty1", ""}},
        {"other provinces do not clash", {"ENG build A(edi)", "TUR build A(bul)"}, {}, {"", ""}},
    };
    for (const ClashCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = adjustmentBoard().unit("ENG", "A", "lon").game;
        loadLines(game, c.lines);
        SplitAdjustmentOrders(game);
        ScriptedQuestions questions;
        ASSERT_TRUE(CheckAdjustmentSyntax(game, questions));
        EXPECT_TRUE(CheckBuildsAndDisbands(game, questions));
        EXPECT_EQ(test::questionTexts(questions), c.questions);
        std::vector<std::string> results;
        for (const Order& order : game.orders) {
            results.push_back(order.result);
        }
        EXPECT_EQ(results, c.results);
    }
}

TEST(AdjustmentOrders, NoToAClashStopsTheCheck) {
    Game game = adjustmentBoard().game;
    loadLines(game, {"TUR build A(bul)", "TUR build F(bul.e)", "TUR build F(bul.s)"});
    SplitAdjustmentOrders(game);
    ScriptedQuestions questions;
    questions.yesNoAnswers = {false};
    EXPECT_FALSE(CheckBuildsAndDisbands(game, questions));
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(game.orders[3].valid);
}

// England owns five centres; `units` English armies stand off the centres; `orders` are
// (kind, valid) pairs of English orders.
struct CountCase {
    const char* name;
    int units;
    std::vector<std::pair<const char*, bool>> orders;
    std::vector<bool> answers;
    bool carryOn;
    std::vector<std::string> asked; // "yesno: ..." or "tell: ..."
};

TEST(AdjustmentOrders, CountCheck) {
    const std::string short5 = "Warning: ENG not enough units.\rContinue?";
    const std::string error = "Error: ENG too many units.";
    const CountCase cases[] = {
        {"balanced", 5, {}, {}, true, {}},
        {"one build short, Yes goes on", 4, {}, {true}, true, {"yesno: " + short5}},
        {"one build short, No stops", 4, {}, {false}, false, {"yesno: " + short5}},
        {"a valid build balances", 4, {{"BUILD", true}}, {}, true, {}},
        {"a rejected build does not count",
         4,
         {{"BUILD", false}},
         {true},
         true,
         {"yesno: " + short5}},
        {"one unit too many always stops", 6, {}, {}, false, {"tell: " + error}},
        {"a valid disband balances", 6, {{"DISBAND", true}}, {}, true, {}},
        {"a rejected disband does not count",
         6,
         {{"DISBAND", false}},
         {},
         false,
         {"tell: " + error}},
        {"two builds too many",
         4,
         {{"BUILD", true}, {"BUILD", true}},
         {},
         false,
         {"tell: " + error}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board;
        for (const char* centre : {"c01", "c02", "c03", "c04", "c05"}) {
            board.centre(centre, "ENG", true, "ENG");
        }
        board.centre("c06", "FRA", true, ""); // neutral
        board.province("aaa");
        for (int u = 0; u < c.units; ++u) {
            board.unit("ENG", "A", "aaa");
        }
        Game& game = board.game;
        for (const auto& [kind, valid] : c.orders) {
            Order order;
            order.country = "ENG";
            order.kind = kind;
            order.valid = valid;
            game.orders.append(order);
        }
        ScriptedQuestions questions;
        questions.yesNoAnswers = {c.answers.begin(), c.answers.end()};
        EXPECT_EQ(CheckAdjustmentCounts(game, questions), c.carryOn);
        std::vector<std::string> asked;
        for (const auto& question : questions.asked) {
            asked.push_back(question.kind + ": " + question.text);
            EXPECT_EQ(question.icon, Questions::Icon::Warning);
        }
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(AdjustmentOrders, CountsRunInCountryOrderAndStopAtTheFirstError) {
    Game game = adjustmentBoard().unit("FRA", "A", "bre").unit("FRA", "A", "par").game;
    // England: 3 centres (lon, edi, par), no units. France: 1 centre, 2 units.
    ScriptedQuestions questions;
    EXPECT_FALSE(CheckAdjustmentCounts(game, questions));
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].text, "Warning: ENG not enough units.\rContinue?");
    EXPECT_EQ(questions.asked[1].text, "Error: FRA too many units.");
    EXPECT_EQ(questions.asked[1].kind, "tell");
}

} // namespace
} // namespace wem
