// SPDX-License-Identifier: GPL-3.0-or-later
// Move lines that end with "via convoy" (tests/fixtures/rules/via-convoy.txt): the standard
// rules' explicit convoy; the WEM rules read such a line as they always did. The report
// and the animation show the line as it was written.

#include "animation/ReadAnimatedUnits.h"
#include "model/Lookups.h"
#include "orders/Resolve.h"
#include "report/SeasonReport.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

const std::string kCases = std::string(WEM_FIXTURE_DIR) + "/rules/via-convoy.txt";

TEST(ViaConvoy, TheStandardRulesTakeTheConvoyRouteOnly) {
    EXPECT_GT(test::ExpectCaseOutcomes(kCases, Rules::Standard), 0);
}

TEST(ViaConvoy, TheWemRulesKeepTheirOutcome) {
    EXPECT_GT(test::ExpectCaseOutcomes(kCases, Rules::Wem), 0);
}

// The season of recorded games, resolved under each rule set: the report shows the army's
// line with its words under its country, and the animation moves the army as the rules
// decided: into Rumania under both.
TEST(ViaConvoy, TheReportAndTheAnimationShowTheLineAsWritten) {
    const std::string line = "A(sev) - rum via convoy";
    const test::RulesCase season = test::ReadRulesCases(kCases).front();
    ASSERT_EQ(season.orders.front(), "RUS " + line);
    for (const Rules rules : {Rules::Standard, Rules::Wem}) {
        SCOPED_TRACE(std::string(RulesKey(rules)));
        Game game = test::CaseSituation(test::StandardMap(), season);
        test::ScriptedQuestions questions;
        ASSERT_TRUE(Resolve(game, questions, rules));

        int shown = 0;
        for (const ReportLine& reportLine : SeasonReportLines(game)) {
            shown += reportLine.text == "  " + line + "  " ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);

        const AnimatedUnitsRead read = readAnimatedUnits(game);
        ASSERT_TRUE(read.error.empty());
        bool army = false;
        for (const AnimatedUnit& unit : read.units) {
            if (unit.desc == "A(sev)") {
                army = true;
                EXPECT_EQ(unit.targetProvince, FindProvince(game, "rum"));
                EXPECT_EQ(unit.finalProvince, FindProvince(game, "rum"));
                EXPECT_TRUE(unit.succeeded);
            }
        }
        EXPECT_TRUE(army);
    }
}

} // namespace
} // namespace wem
