// SPDX-License-Identifier: GPL-3.0-or-later
// The adjudicator test cases of the DATC, sections 6.A to 6.J (tests/fixtures/datc), played
// under both rule sets: the standard rules must give the DATC's preferred outcome, the WEM
// rules the outcome they always gave.

#include "support/RulesCases.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace wem {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> caseFiles() {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "datc")) {
        if (entry.path().filename().string().starts_with("6.")) {
            files.insert(entry.path());
        }
    }
    return files;
}

int playCases(Rules rules) {
    int played = 0;
    for (const fs::path& file : caseFiles()) {
        played += test::ExpectCaseOutcomes(file.string(), rules);
    }
    return played;
}

TEST(DatcCases, TheStandardRulesGiveTheDatcOutcome) {
    EXPECT_GT(playCases(Rules::Standard), 0);
}

TEST(DatcCases, TheWemRulesKeepTheirOutcome) {
    EXPECT_GT(playCases(Rules::Wem), 0);
}

} // namespace
} // namespace wem
