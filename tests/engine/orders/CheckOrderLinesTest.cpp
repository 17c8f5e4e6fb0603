// SPDX-License-Identifier: GPL-3.0-or-later
// The check of entered lines marks exactly the lines that the resolution then reports, with
// the same words, and names the units it asks about as unordered: over random seasons and
// the DATC cases, under both rule sets.

#include "orders/CheckOrderLines.h"

#include "game/StartPosition.h"
#include "model/OrderText.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentResolution.h"
#include "phases/CheckPhaseLines.h"
#include "phases/RetreatResolution.h"
#include "support/RandomSeasons.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"
#include "support/TestBoard.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace wem {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kCheckWords = {"syntax error", "no such unit", "not used",
                                           "impossible move", "impossible support"};

std::vector<std::string> descriptions(const Game& game, const std::vector<int>& units) {
    std::vector<std::string> named;
    for (int u : units) {
        named.push_back(unitDescription(game.units[u]));
    }
    return named;
}

// The word of the question the resolution asked about the line; "" when it asked none.
std::string askedWord(const test::ScriptedQuestions& questions, const std::string& line) {
    for (const auto& asked : questions.asked) {
        if (asked.text.starts_with("Warning: " + line + "\r")) {
            const std::size_t from = asked.text.find('\r') + 1;
            return asked.text.substr(from, asked.text.find(".\r", from) - from);
        }
    }
    return "";
}

// The result a movement line has in the game text.
std::string writtenResult(const std::string& textLine, const std::string& order) {
    const bool failed = textLine.starts_with("[ ");
    const std::size_t start = 2 + order.size() + (failed ? 2 : 0) + 2;
    return textLine.size() > start ? textLine.substr(start) : "";
}

// Resolves a copy, answering Yes to everything. Each line's verdict is the word of the
// question Resolve asked about it, else the check's word Resolve wrote for it. A dislodged
// unit's line says "dislodged" instead, which hides only a "not used", never asked.
void expectMovementCheckAgrees(const Game& game, Rules rules) {
    const LineCheck check = CheckOrderLines(game, game.orderList, rules);
    Game resolved = game;
    test::ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(resolved, questions, rules));
    const int lines = game.orderList.count();
    ASSERT_EQ(check.verdicts.size(), static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const std::string order = trimBlanks(game.orderList.at(i));
        const std::string& verdict = check.verdicts[static_cast<std::size_t>(i)];
        const std::string written = writtenResult(resolved.gameText[i + 1], order);
        std::string reported = askedWord(questions, order);
        if (reported.empty() && kCheckWords.contains(written)) {
            reported = written;
        }
        if (written == "dislodged" && verdict == "not used") {
            reported = verdict;
        }
        EXPECT_EQ(verdict, reported) << order << " written: " << written;
    }
    std::vector<std::string> unordered;
    for (int line = lines + 1; line <= resolved.gameText.count(); ++line) {
        const std::string& text = resolved.gameText[line];
        unordered.push_back(text.substr(2, text.find(" unordered; hold") - 2));
    }
    EXPECT_EQ(descriptions(game, check.unitsWithoutOrder), unordered);
}

// What the retreat resolution made of a line: the question it asked, "failed disband"
// or "" from the unit's line of text, or "not written" for a line it rejected silently.
std::string retreatReport(const Game& resolved, const test::ScriptedQuestions& questions,
                          const std::string& line) {
    const std::string asked = askedWord(questions, line);
    if (!asked.empty()) {
        return asked;
    }
    const std::size_t bracket = line.find(')');
    const std::string unit = line.substr(0, bracket + 1);
    const std::string rest = upperCase(line.substr(bracket + 2));
    const std::string outcome = rest.starts_with("RETREAT ")
                                    ? " retreat " + line.substr(bracket + 2 + 8)
                                    : std::string(" disband");
    for (const std::string& text : resolved.gameText) {
        if (text.compare(2, unit.size(), unit) != 0) {
            continue;
        }
        if (text.find(outcome + " failed disband") != std::string::npos) {
            return "failed disband";
        }
        if (text.ends_with(outcome) || text.find(outcome + " ") != std::string::npos) {
            return "";
        }
    }
    return "not written";
}

// What the resolution does with a line of the verdict. "occupied" is the result of a
// retreat into a closed province where a unit stands, which fails it, or, when the move was
// impossible as well, rejects it silently.
bool retreatAgrees(const std::string& verdict, const std::string& report) {
    if (verdict == "impossible move" || verdict == "impossible (standoff)") {
        return report == "not written";
    }
    if (verdict == "occupied") {
        return report == "failed disband" || report == "not written";
    }
    return report == verdict;
}

void expectRetreatCheckAgrees(const Game& game, Rules rules) {
    const LineCheck check = CheckRetreatLines(game, game.retreatList, rules);
    Game resolved = game;
    test::ScriptedQuestions questions;
    ASSERT_TRUE(ResolveRetreats(resolved, questions, rules));
    for (int i = 0; i < game.retreatList.count(); ++i) {
        const std::string line = trimBlanks(game.retreatList.at(i));
        const std::string& verdict = check.verdicts[static_cast<std::size_t>(i)];
        EXPECT_TRUE(retreatAgrees(verdict, retreatReport(resolved, questions, line)))
            << line << ": " << verdict;
    }
    std::vector<std::string> unordered;
    for (const auto& asked : questions.asked) {
        if (asked.text.ends_with(" unordered.\rContinue?")) {
            unordered.push_back(asked.text.substr(9, asked.text.find(" unordered.") - 9));
        }
    }
    EXPECT_EQ(descriptions(game, check.unitsWithoutOrder), unordered);
}

// The words of the last rejection the adjustment resolution asked about for the line: a
// line rejected twice (a misspelt keyword, then no such unit to disband) keeps the second.
// "" when it asked none; a rejected line takes part in no clash.
std::string lastAskedAdjustment(const test::ScriptedQuestions& questions, const std::string& line) {
    std::string word;
    for (const auto& asked : questions.asked) {
        if (asked.text.starts_with("Warning: " + line + "\r")) {
            const std::size_t from = asked.text.find('\r') + 1;
            word = asked.text.substr(from, asked.text.find(".\r", from) - from);
        }
    }
    return word == "not home centre" ? "not a home centre" : word;
}

// Every line's verdict is the last rejection asked about it, else what a completed
// resolution writes ("[ line ]  result" for every rejected line); a line the WEM count
// stopped is foretold by the country's note.
void expectAdjustmentCheckAgrees(const Game& game, Rules rules) {
    const LineCheck check = CheckAdjustmentLines(game, game.adjustmentList, rules);
    Game resolved = game;
    test::ScriptedQuestions questions;
    const bool completed = ResolveAdjustments(resolved, questions, rules);
    // Under the WEM rules the first country with too many units stops the resolution there.
    std::set<std::string> said;
    for (const auto& asked : questions.asked) {
        said.insert(asked.text);
    }
    bool stopped = false;
    for (const CountryNote& note : check.countryNotes) {
        const bool stops = note.words == "too many units";
        if (!stopped) {
            EXPECT_TRUE(said.contains(stops
                                          ? "Error: " + note.country + " too many units."
                                          : continueQuestion(note.country + " not enough units.")))
                << note.country << " " << note.words;
        }
        stopped = stopped || stops;
    }
    EXPECT_EQ(completed, !stopped);
    for (int i = 0; i < game.adjustmentList.count(); ++i) {
        const std::string order = trimBlanks(game.adjustmentList.at(i));
        const std::string asked = lastAskedAdjustment(questions, order);
        if (!asked.empty()) {
            EXPECT_EQ(check.verdicts[static_cast<std::size_t>(i)], asked) << order;
        }
    }
    if (!completed) {
        return;
    }
    int line = 1;
    while (resolved.gameText[line] != "ADJUSTMENTS") {
        ++line;
    }
    for (int i = 0; i < game.adjustmentList.count(); ++i) {
        const std::string order = trimBlanks(game.adjustmentList.at(i));
        const std::string& text = resolved.gameText[line + 1 + i];
        const std::string written =
            text.starts_with("[ ") ? text.substr(order.size() + 6) : std::string();
        const std::string& verdict = check.verdicts[static_cast<std::size_t>(i)];
        const bool countWord =
            rules == Rules::Wem && (verdict == "too many units" || verdict == "not enough units");
        EXPECT_EQ(countWord ? std::string() : verdict, written) << order;
    }
}

void addLines(SortedList& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        list.add(line);
    }
}

// One random season played through its moves, retreats and adjustments, the check
// compared with the resolution at each stage.
void playRandomSeason(unsigned seed, Rules rules) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::Random random(seed);
    Game game = test::RandomMovementSeason(test::StandardMap(), random);
    expectMovementCheckAgrees(game, rules);
    test::ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(game, questions, rules));
    if (game.stage == "retreats") {
        addLines(game.retreatList, test::RandomRetreatLines(game, random));
        expectRetreatCheckAgrees(game, rules);
        ASSERT_TRUE(ResolveRetreats(game, questions, rules));
    }
    if (game.stage == "adjustments") {
        addLines(game.adjustmentList, test::RandomAdjustmentLines(game, random));
        expectAdjustmentCheckAgrees(game, rules);
    }
}

TEST(CheckOrderLines, MarksWhatResolveReportsInRandomSeasons) {
    for (Rules rules : {Rules::Wem, Rules::Standard}) {
        for (unsigned seed = 1; seed <= 150; ++seed) {
            playRandomSeason(seed, rules);
        }
    }
}

std::vector<fs::path> caseFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"datc", "rules"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / folder)) {
            if (entry.path().filename() != "not-writable.txt") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

TEST(CheckOrderLines, MarksWhatResolveReportsInTheRulesCases) {
    int cases = 0;
    for (const fs::path& file : caseFiles()) {
        for (const test::RulesCase& rulesCase : test::ReadRulesCases(file.string())) {
            SCOPED_TRACE(file.filename().string() + " " + rulesCase.title);
            for (Rules rules : {Rules::Wem, Rules::Standard}) {
                Game game = test::CaseSituation(test::StandardMap(), rulesCase);
                if (game.stage == "adjustments") {
                    expectAdjustmentCheckAgrees(game, rules);
                    continue;
                }
                expectMovementCheckAgrees(game, rules);
                test::ScriptedQuestions questions;
                ASSERT_TRUE(Resolve(game, questions, rules));
                if (game.stage == "retreats" && !rulesCase.retreats.empty()) {
                    addLines(game.retreatList, rulesCase.retreats);
                    expectRetreatCheckAgrees(game, rules);
                }
            }
            ++cases;
        }
    }
    EXPECT_GT(cases, 140);
}

Game startingPosition() {
    Game game = test::StandardMap();
    EXPECT_FALSE(NewGame(game, WEM_DATA_DIR));
    return game;
}

SortedList listOf(const std::vector<std::string>& lines) {
    SortedList list;
    addLines(list, lines);
    return list;
}

TEST(CheckOrderLines, MarksTheMistakesOfTheStartingSpring) {
    const Game game = startingPosition();
    const struct {
        const char* line;
        const char* verdict;
        std::size_t unordered; // a line that names its unit gives it an order, even a bad one
    } cases[] = {
        {"eng f(lon) - nth", "syntax error", 22},
        {"ENG A(xyz) - lon", "syntax error", 22},
        {"FRA F(par) - MAO", "no such unit", 22},
        {"GER A(ber) S A(ber)", "syntax error", 21},
        {"ENG F(lon) - NTH", "", 21},
        {"RUS A(war) - stp.n", "impossible move", 21},
        {"AUS F(tri) S A(vie) hold", "impossible support", 21},
        {"ITA A(ven) S A(rom) - apu", "not used", 21},
    };
    for (const auto& c : cases) {
        const LineCheck check = CheckOrderLines(game, listOf({c.line}));
        ASSERT_EQ(check.verdicts.size(), 1U);
        EXPECT_EQ(check.verdicts[0], c.verdict) << c.line;
        EXPECT_EQ(check.unitsWithoutOrder.size(), c.unordered) << c.line;
    }
}

// A misspelt keyword is a syntax error, and the line is then tested as a disband: the
// resolution asks about both and writes the second when there is no such unit to disband.
TEST(CheckOrderLines, AMisspeltAdjustmentTakesTheWordsTheResolutionWritesLast) {
    const Game game = startingPosition();
    const struct {
        const char* line;
        const char* verdict;
    } cases[] = {
        {"GER biuld A(mun)", "syntax error"},
        {"GER biuld F(mun)", "no such unit"},
        {"GER biuld A(ruh)", "no such unit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckAdjustmentLines(game, listOf({c.line})).verdicts,
                  std::vector<std::string>{c.verdict})
            << c.line;
    }
}

TEST(CheckOrderLines, ASupportIsNotUsedOnlyUntilTheSupportedMoveIsEntered) {
    const Game game = startingPosition();
    SortedList lines = listOf({"ITA A(ven) S A(rom) - apu"});
    EXPECT_EQ(CheckOrderLines(game, lines).verdicts, std::vector<std::string>{"not used"});
    lines.add("ITA A(rom) - apu");
    EXPECT_EQ(CheckOrderLines(game, lines).verdicts, (std::vector<std::string>{"", ""}));
}

TEST(CheckOrderLines, TheStandardRulesMarkTheEarlierOfTwoLinesForOneUnit) {
    const Game game = startingPosition();
    const SortedList lines = listOf({"ENG  F(lon) hold", "ENG F(lon) - NTH"});
    EXPECT_EQ(CheckOrderLines(game, lines, Rules::Wem).verdicts,
              (std::vector<std::string>{"", ""}));
    EXPECT_EQ(CheckOrderLines(game, lines, Rules::Standard).verdicts,
              (std::vector<std::string>{"not used", ""}));
    EXPECT_EQ(UnitsWithoutOrder(game, lines).size(), 21U);
}

TEST(CheckOrderLines, OrdersBeyondTheTableAreRefusedAsResolveRefusesThem) {
    const Game game = startingPosition();
    SortedList lines;
    for (int i = 0; i < kMaxOrders + 1; ++i) {
        lines.add("ENG F(lon) hold " + std::to_string(i));
    }
    const LineCheck check = CheckOrderLines(game, lines);
    ASSERT_EQ(check.verdicts.size(), static_cast<std::size_t>(kMaxOrders + 1));
    EXPECT_TRUE(check.verdicts.front().starts_with("Too many movement orders: "));
    EXPECT_FALSE(check.allOk());
}

} // namespace
} // namespace wem
