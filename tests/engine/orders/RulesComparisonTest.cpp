// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of a movement phase under both rule sets, on DATC positions whose outcome
// the two rules decide differently.

#include "orders/RulesComparison.h"

#include "phases/RetreatResolution.h"
#include "support/GameViews.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

std::vector<std::string> describe(const std::vector<OutcomeDifference>& differences) {
    std::vector<std::string> lines;
    for (const OutcomeDifference& d : differences) {
        lines.push_back(std::to_string(d.line) + " " + d.order + ": " + d.outcome + " / " +
                        d.otherOutcome);
    }
    return lines;
}

TEST(RulesComparison, TheConvoyParadoxDecidedBothWays) {
    const Game before = test::DatcSituation("6.F.17");
    EXPECT_EQ(describe(CompareMovementOutcomes(before, Rules::Standard)),
              (std::vector<std::string>{
                  "1 ENG F(lon) S F(wal) - ENG: supports / dislodged",
                  "3 FRA A(bre) - lon: convoy failed / moves",
                  "4 FRA F(ENG) C A(bre) - lon: convoy failed / convoys",
              }));
    EXPECT_EQ(describe(CompareMovementOutcomes(before, Rules::Wem)),
              (std::vector<std::string>{
                  "1 ENG F(lon) S F(wal) - ENG: dislodged / supports",
                  "3 FRA A(bre) - lon: moves / convoy failed",
                  "4 FRA F(ENG) C A(bre) - lon: convoys / convoy failed",
              }));
}

TEST(RulesComparison, ALineOnlyOneRuleSetWritesHasNoOtherOutcome) {
    const Game before = test::DatcSituation("6.B.10");
    EXPECT_EQ(describe(CompareMovementOutcomes(before, Rules::Wem)),
              (std::vector<std::string>{"1 FRA F(spa.n) - LYO: no such unit / moves",
                                        "2 FRA F(spa.s) unordered; hold: holds / "}));
}

TEST(RulesComparison, ResolvedCopiesByEitherRules) {
    const Game before = test::DatcSituation("6.G.2");
    const auto standard = ResolvedCopy(before, Rules::Standard);
    const auto wem = ResolvedCopy(before, Rules::Wem);
    ASSERT_TRUE(standard && wem);
    EXPECT_EQ(test::unitsOf(*standard),
              (std::vector<std::string>{"ENG A(nwy)", "RUS F(swe)", "GER F(SKA)"}));
    EXPECT_EQ(test::unitsOf(*wem),
              (std::vector<std::string>{"ENG A(swe)", "RUS F(nwy)", "GER F(SKA)"}));
    Game retreats = before;
    retreats.stage = "retreats";
    EXPECT_FALSE(ResolvedCopy(retreats, Rules::Standard));
    EXPECT_TRUE(CompareMovementOutcomes(retreats, Rules::Standard).empty());
}

// A resolved season's differences are found again from its game text, whichever rules are
// tried first, as the resolution gave them: over every DATC case of the movement phase
// under both rules, and after a retreat phase has written its words into the lines.
TEST(RulesComparison, TheDifferencesAreFoundAgainFromTheGameText) {
    int found = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WEM_FIXTURE_DIR) + "/datc")) {
        if (entry.path().filename().string().rfind("6.", 0) != 0) {
            continue;
        }
        for (const test::RulesCase& c : test::ReadRulesCases(entry.path().string())) {
            if (c.stage != "moves") {
                continue;
            }
            const Game before = test::CaseSituation(test::StandardMap(), c);
            for (Rules rules : {Rules::Wem, Rules::Standard}) {
                SCOPED_TRACE(c.title +
                             (rules == Rules::Wem ? " (WEM rules)" : " (standard rules)"));
                const std::optional<Game> resolved = ResolvedCopy(before, rules);
                ASSERT_TRUE(resolved);
                const std::vector<std::string> expected =
                    describe(CompareMovementOutcomes(before, rules));
                for (Rules first : {rules, OtherRules(rules)}) {
                    const std::optional<FoundDifferences> again =
                        CompareFoundOutcomes(*resolved, first);
                    ASSERT_TRUE(again);
                    EXPECT_EQ(describe(again->differences), expected);
                    if (!expected.empty()) {
                        EXPECT_EQ(again->rules, rules);
                        ++found;
                    }
                }
            }
        }
    }
    EXPECT_GE(found, 20);

    Game retreated = *ResolvedCopy(test::DatcSituation("6.F.17"), Rules::Wem);
    ASSERT_EQ(retreated.stage, "retreats");
    test::addLines(retreated.retreatList, {"ENG F(lon) disband"});
    test::ScriptedQuestions questions;
    ASSERT_TRUE(ResolveRetreats(retreated, questions, Rules::Wem));
    const std::optional<FoundDifferences> afterRetreats =
        CompareFoundOutcomes(retreated, Rules::Standard);
    ASSERT_TRUE(afterRetreats);
    EXPECT_EQ(afterRetreats->rules, Rules::Wem);
    EXPECT_EQ(afterRetreats->differences.size(), 3u);

    Game unresolved = test::DatcSituation("6.F.17");
    EXPECT_FALSE(CompareFoundOutcomes(unresolved, Rules::Wem));
}

TEST(RulesComparison, OutcomesReadFromResultLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  ENG A(lon) - yor  ", "moves"},
        {"[ ENG A(lon) - yor ]  ", "fails"},
        {"[ ENG F(lon) S F(NTH) - ENG ]  cut", "cut"},
        {"  ENG F(NTH) C A(lon) - bel  ", "convoys"},
        {"  ENG F(lon) S A(yor) hold  ", "supports"},
        {"  ENG A(yor) unordered; hold  ", "holds"},
        {"[ ENG A(yor) hold ]  dislodged", "dislodged"},
    };
    for (const auto& [line, outcome] : cases) {
        EXPECT_EQ(OrderOutcome(line), outcome) << line;
    }
}

} // namespace
} // namespace wem
