// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OrderText.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(OrderText, TrimBlanksRemovesSpacesOnly) {
    EXPECT_EQ(trimBlanks("  ENG A(lon) hold  "), "ENG A(lon) hold");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("\tx\t"), "\tx\t");
}

TEST(OrderText, UpperCaseFoldsAsciiLettersOnly) {
    EXPECT_EQ(upperCase("Retreat spa.n"), "RETREAT SPA.N");
    EXPECT_EQ(upperCase("\xe9-1"), "\xe9-1");
}

TEST(OrderText, SplitWordsBreaksAtEveryKindOfWhiteSpace) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(SplitWords(" ENG\tA(lon)\r\n-\v\fyor  "), (Words{"ENG", "A(lon)", "-", "yor"}));
    EXPECT_EQ(SplitWords("IN [OUT]"), (Words{"IN", "[OUT]"}));
    EXPECT_EQ(SplitWords(" \t "), Words{});
    EXPECT_EQ(SplitWords(""), Words{});
    EXPECT_EQ(SplitWords("\xe9\xa0x"), Words{"\xe9\xa0x"}); // bytes beyond ASCII are no blanks
}

TEST(OrderText, ContinueQuestions) {
    EXPECT_EQ(continueQuestion("ENG A(lon) hold", "syntax error."),
              "Warning: ENG A(lon) hold\rsyntax error.\rContinue?");
    EXPECT_EQ(continueQuestion("FRA not enough units."),
              "Warning: FRA not enough units.\rContinue?");
}

TEST(OrderText, CutterTakesFieldsAndTrimsTheRest) {
    FieldCutter cut("ENG  A(lon)   retreat  wal extra");
    EXPECT_EQ(cut.takeUpTo(' '), "ENG");
    EXPECT_EQ(cut.takeUpTo('('), "A");
    EXPECT_EQ(cut.takeUpTo(')'), "lon");
    EXPECT_EQ(cut.takeUpTo(' '), "retreat");
    EXPECT_EQ(cut.peekUpTo(' '), "wal");
    EXPECT_EQ(cut.peekUpTo(' '), "wal");
}

TEST(OrderText, CutterFillsMissingPartsFromTheFiller) {
    FieldCutter cut("ENG");
    EXPECT_EQ(cut.takeUpTo(' '), "ENG");
    EXPECT_EQ(cut.takeUpTo('('), "");
    EXPECT_EQ(cut.takeUpTo(')'), "X");
    EXPECT_EQ(cut.takeUpTo(' '), "(X)");
}

// A destination click follows the type of the unit written last, whoever's it is: a coast
// of a province with coasts for a fleet, the province for an army.
TEST(OrderText, NextClickTargetFollowsTheUnitWrittenLast) {
    struct Case {
        const char* line;
        bool awaitingUnit;
        ClickTarget expected;
        const char* from = "";
    };
    const Case cases[] = {
        {"ENG F(nth) ", false, ClickTarget::FleetDestination, "nth"},
        {"ENG F(spa.s) - ", false, ClickTarget::FleetDestination, "spa.s"},
        {"ENG A(lon) - ", false, ClickTarget::ArmyDestination},
        {"ENG F(nth) S A(yor) ", false, ClickTarget::ArmyDestination},
        {"ENG F(nth) C FRA A(bre) - ", false, ClickTarget::ArmyDestination},
        {"ENG A(wal) S F(lon) ", false, ClickTarget::FleetDestination, "lon"},
        {"ENG F(nth) S ", true, ClickTarget::AnyRecord},
        {"ENG A(lon) ", true, ClickTarget::AnyRecord},
        {"", false, ClickTarget::AnyRecord},
    };
    for (const Case& c : cases) {
        const ClickPick pick = NextClickTarget(c.line, c.awaitingUnit);
        EXPECT_EQ(pick.target, c.expected) << c.line;
        EXPECT_EQ(pick.from, c.from) << c.line;
    }
}

} // namespace
} // namespace wem
