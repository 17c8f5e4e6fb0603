// SPDX-License-Identifier: GPL-3.0-or-later
// wem-cli check against wem-cli resolve: every line check marks is one resolve then asks
// about or writes with the same words, and every line it passes is neither, over each
// stage of the games played in tests/fixtures/games and a third of the DATC cases, under
// both rule sets.

#include "CliRun.h"
#include "game/GameFile.h"
#include "model/MapDefinition.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace wem {
namespace {

namespace fs = std::filesystem;
using test::runCli;
using test::RunResult;
using test::TempFolder;

struct ResolveStep {
    fs::path game;   // the situation before the resolution
    fs::path orders; // its lines
};

// The resolutions of a played game's script whose situation before is kept in expected/.
std::vector<ResolveStep> resolveSteps(const fs::path& folder) {
    std::vector<ResolveStep> steps;
    std::ifstream script(folder / "script.txt");
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string status, command, in, out, option, orders;
        words >> status >> command >> in >> out >> option >> orders;
        if (command == "resolve" && option == "--orders" && fs::exists(folder / "expected" / in)) {
            steps.push_back({folder / "expected" / in, folder / orders});
        }
    }
    return steps;
}

// "line\tverdict" lines of check, in order; units and countries left out.
std::vector<std::pair<std::string, std::string>> checkedLines(const std::string& out,
                                                              int lineCount) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(out);
    std::string line;
    while (static_cast<int>(lines.size()) < lineCount && std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return lines;
}

// The reason of each "Warning: LINE\nREASON.\nContinue?" on stderr, by line.
std::map<std::string, std::string> askedReasons(const std::string& err) {
    std::map<std::string, std::string> asked;
    std::istringstream in(err);
    std::string first, second;
    while (std::getline(in, first)) {
        if (first.starts_with("Warning: ") && std::getline(in, second) && second.ends_with(".")) {
            asked[first.substr(9)] = second.substr(0, second.size() - 1);
        }
    }
    return asked;
}

// The result of each "[ LINE ]  RESULT" line of the game text resolve wrote.
std::map<std::string, std::string> writtenResults(const TempFolder& folder) {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    test::ScriptedQuestions questions;
    ReadGameFile(game, folder.file("out.wem"), WEM_DATA_DIR, questions);
    std::map<std::string, std::string> written;
    for (const std::string& line : game.gameText) {
        const std::size_t close = line.find(" ]  ");
        if (line.starts_with("[ ") && close != std::string::npos) {
            written[line.substr(2, close - 2)] = line.substr(close + 4);
        }
    }
    return written;
}

// The words of the movement and adjustment checks that a resolution writes.
const std::set<std::string> kCheckWords = {"syntax error",       "no such unit",
                                           "not used",           "impossible move",
                                           "impossible support", "not a home centre",
                                           "centre not owned",   "centre not empty1",
                                           "impossible unit",    "clash",
                                           "too many units",     "not enough units"};

// Resolve asks with the reasons of its messages, which say "not home centre" for the
// result "not a home centre".
std::string askedAs(const std::string& verdict) {
    return verdict == "not a home centre" ? "not home centre" : verdict;
}

// Runs check and resolve on in.wem and orders.txt of the folder and compares them.
void expectCheckAgrees(const TempFolder& folder, const std::string& rules) {
    const RunResult check =
        runCli(folder, {"check", "in.wem", "--orders", "orders.txt", "--rules", rules});
    const RunResult resolve = runCli(folder, {"resolve", "in.wem", "out.wem", "--orders",
                                              "orders.txt", "--yes", "--rules", rules});
    ASSERT_TRUE(check.status == 0 || check.status == 4)
        << "status " << check.status << ": " << check.err;
    const std::map<std::string, std::string> asked = askedReasons(resolve.err);
    const std::map<std::string, std::string> written =
        resolve.status == 0 ? writtenResults(folder) : std::map<std::string, std::string>{};
    bool marked = false;
    for (const auto& [line, verdict] : checkedLines(check.out, test::lineCount(check.out))) {
        if (line.find(')') == std::string::npos) {
            continue; // a unit or a country
        }
        const auto question = asked.find(line);
        const auto result = written.find(line);
        if (verdict == "ok") {
            EXPECT_EQ(question, asked.end()) << line;
            EXPECT_TRUE(result == written.end() || !kCheckWords.contains(result->second)) << line;
            continue;
        }
        marked = true;
        // What resolve said of the line agrees; a dislodged unit's line says "dislodged" in
        // place of an unasked "not used", and a retreat that fails writes no result word.
        if (question != asked.end()) {
            EXPECT_EQ(question->second, askedAs(verdict)) << line;
        } else if (result != written.end() && result->second != "dislodged") {
            EXPECT_EQ(result->second, verdict) << line;
        }
    }
    EXPECT_EQ(check.status == 4, marked || check.out.find("\tunordered") != std::string::npos ||
                                     check.out.find(" units\n") != std::string::npos);
}

void expectCheckAgrees(const ResolveStep& step, const std::string& rules) {
    SCOPED_TRACE(step.game.filename().string() + " " + step.orders.filename().string() + " " +
                 rules);
    TempFolder folder;
    fs::copy_file(step.game, folder.file("in.wem"));
    fs::copy_file(step.orders, folder.file("orders.txt"));
    expectCheckAgrees(folder, rules);
}

TEST(WemCliCheck, MarksWhatResolveThenReportsInThePlayedGames) {
    int steps = 0;
    for (const char* game : {"classic", "clashes"}) {
        for (const ResolveStep& step : resolveSteps(fs::path(WEM_FIXTURE_DIR) / "games" / game)) {
            for (const char* rules : {"wem", "standard"}) {
                expectCheckAgrees(step, rules);
            }
            ++steps;
        }
    }
    EXPECT_GT(steps, 15);
}

TEST(WemCliCheck, SaysOkOrRefusesBadInput) {
    TempFolder folder;
    const fs::path games = fs::path(WEM_FIXTURE_DIR) / "games" / "classic" / "expected";
    fs::copy_file(games / "1901-spring.wem", folder.file("start.wem"));
    fs::copy_file(games / "1901-spring-moves.wem", folder.file("finished.wem"));
    std::string every;
    for (const char* line :
         {"ENG F(lon) - NTH", "ENG F(edi) - NWG",   "ENG A(lvp) - yor", "FRA F(bre) - MAO",
          "FRA A(par) - bur", "FRA A(mar) - spa",   "GER F(kie) - den", "GER A(ber) - kie",
          "GER A(mun) - ruh", "RUS F(stp.s) - BOT", "RUS A(mos) - ukr", "RUS A(war) - gal",
          "RUS F(sev) - BLA", "TUR F(ank) - BLA",   "TUR A(con) - bul", "TUR A(smy) - arm",
          "AUS F(tri) - alb", "AUS A(vie) - gal",   "AUS A(bud) - ser", "ITA F(nap) - ION",
          "ITA A(rom) - apu", "ITA A(ven) hold"}) {
        every += std::string(line) + "\n";
    }
    folder.write("every.txt", every);
    const RunResult ok = runCli(folder, {"check", "start.wem", "--orders", "every.txt"});
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(test::lineCount(ok.out), 22);
    EXPECT_NE(ok.out.find("AUS F(tri) - alb\tok\n"), std::string::npos);
    for (const std::vector<std::string>& words : {std::vector<std::string>{"check", "finished.wem"},
                                                  {"check", "start.wem", "--rules", "datc"},
                                                  {"check", "start.wem", "--orders", "missing.txt"},
                                                  {"check", "missing.wem"}}) {
        const RunResult refused = runCli(folder, words);
        EXPECT_EQ(refused.status, 2) << words[1];
        EXPECT_EQ(refused.out, "");
    }
}

// The moves are the game file's own lines; the adjustments, which no game file keeps, come
// from the orders file.
TEST(WemCliCheck, MarksWhatResolveThenReportsInTheDatcCases) {
    int played = 0;
    int number = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "datc")) {
        if (!entry.path().filename().string().starts_with("6.")) {
            continue;
        }
        for (const test::RulesCase& rulesCase : test::ReadRulesCases(entry.path().string())) {
            if (++number % 3 != 0) {
                continue;
            }
            SCOPED_TRACE(rulesCase.title);
            TempFolder folder;
            const Game game = test::CaseSituation(test::StandardMap(), rulesCase);
            ASSERT_FALSE(WriteGameFile(game, folder.file("in.wem")).has_value());
            std::string lines;
            for (const std::string& line : rulesCase.adjustments) {
                lines += line + "\n";
            }
            folder.write("orders.txt", lines);
            for (const char* rules : {"wem", "standard"}) {
                expectCheckAgrees(folder, rules);
            }
            ++played;
        }
    }
    EXPECT_GT(played, 40);
}

// A line of --orders that is not entered (no order line; for retreats and adjustments no
// ")") gets a warning with its number on stderr; what check prints and resolve writes, and
// their statuses, are those of the file without it. Blank lines and headings are no loss.
TEST(WemCliCheck, TheSkippedLinesOfTheOrdersFileAreWarnedAboutAndChangeNothingElse) {
    const fs::path games = fs::path(WEM_FIXTURE_DIR) / "games" / "classic" / "expected";
    const struct {
        const char* name;
        const char* game;
        std::string lines;     // the orders file
        std::string readLines; // the lines of it that are read
        std::string warnings;
    } cases[] = {
        {"only words", "1901-spring.wem", "hello world\r\n", "",
         "wem-cli: warning: line 1 of orders.txt skipped: hello world\n"},
        {"among order lines", "1901-spring.wem",
         "England\r\nF(lon) - NTH\r\n\r\nxyz\r\nFRA A(par) - bur\r\n",
         "England\r\nF(lon) - NTH\r\nFRA A(par) - bur\r\n",
         "wem-cli: warning: line 4 of orders.txt skipped: xyz\n"},
        // A file that is no UTF-8 is read as Windows-1252, as Import reads it.
        {"unprintable", "1901-spring.wem", "ENG F(lon) - NTH\nab\x01\x1B[2J\xE9\n",
         "ENG F(lon) - NTH\n",
         "wem-cli: warning: line 2 of orders.txt skipped: ab\\x01\\x1B[2J\xC3\xA9\n"},
        {"retreats", "1902-spring-moves.wem", "GER A(bur) retreat pic\nretreat\n",
         "GER A(bur) retreat pic\n", "wem-cli: warning: line 2 of orders.txt skipped: retreat\n"},
        {"adjustments", "1901-autumn-retreats.wem",
         "GER build A(mun)\n  \nGermany\nGER biuld A(mun)\n",
         "GER build A(mun)\nGER biuld A(mun)\n",
         "wem-cli: warning: line 3 of orders.txt skipped: Germany\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::copy_file(games / c.game, folder.file("in.wem"));
        folder.write("orders.txt", c.lines);
        folder.write("read.txt", c.readLines);
        const RunResult check = runCli(folder, {"check", "in.wem", "--orders", "orders.txt"});
        const RunResult read = runCli(folder, {"check", "in.wem", "--orders", "read.txt"});
        EXPECT_EQ(check.err, c.warnings);
        EXPECT_EQ(read.err, "");
        EXPECT_EQ(check.out, read.out);
        EXPECT_EQ(check.status, read.status);
        const RunResult resolve = runCli(
            folder, {"resolve", "in.wem", "from-orders.wem", "--orders", "orders.txt", "--yes"});
        const RunResult resolveRead =
            runCli(folder, {"resolve", "in.wem", "from-read.wem", "--orders", "read.txt", "--yes"});
        EXPECT_EQ(resolve.err, c.warnings + resolveRead.err);
        EXPECT_EQ(resolve.out, resolveRead.out);
        EXPECT_EQ(resolve.status, resolveRead.status);
        EXPECT_EQ(folder.read("from-orders.wem"), folder.read("from-read.wem"));
    }
}

} // namespace
} // namespace wem
