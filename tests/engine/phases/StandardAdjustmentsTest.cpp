// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustments under the standard rules (tests/fixtures/rules/adjustments.txt): removals by
// the civil disorder rule and orders beyond what a country may build or must disband; the
// WEM rules refuse or carry out the same lines as they always did.

#include "support/RulesCases.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

const std::string kCases = std::string(WEM_FIXTURE_DIR) + "/rules/adjustments.txt";

TEST(StandardAdjustments, CivilDisorderAndSurplusOrders) {
    EXPECT_GT(test::ExpectCaseOutcomes(kCases, Rules::Standard), 0);
}

TEST(StandardAdjustments, TheWemRulesKeepTheirOutcome) {
    EXPECT_GT(test::ExpectCaseOutcomes(kCases, Rules::Wem), 0);
}

} // namespace
} // namespace wem
