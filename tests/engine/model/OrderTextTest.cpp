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

// A click picks a coast of a province with coasts only for a fleet's destination: the
// unit written last decides, whoever's it is.
TEST(OrderText, NextClickTargetFollowsTheUnitWrittenLast) {
    struct Case {
        const char* line;
        bool awaitingUnit;
        ClickTarget expected;
    };
    const Case cases[] = {
        {"ENG F(nth) ", false, ClickTarget::FleetDestination},
        {"ENG F(nth) - ", false, ClickTarget::FleetDestination},
        {"ENG A(lon) - ", false, ClickTarget::AnyRecord},
        {"ENG F(nth) S A(yor) ", false, ClickTarget::AnyRecord},
        {"ENG A(wal) S F(lon) ", false, ClickTarget::FleetDestination},
        {"ENG F(nth) S ", true, ClickTarget::AnyRecord},
        {"", false, ClickTarget::AnyRecord},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextClickTarget(c.line, c.awaitingUnit), c.expected) << c.line;
    }
}

} // namespace
} // namespace wem
