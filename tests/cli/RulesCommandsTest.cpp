// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "game/GameFile.h"
#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/ScriptedQuestions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace wem {
namespace {

using test::runCli;
using test::RunResult;
using test::TempFolder;

// Every unit but Austria's three has an order.
const char* kSpringOrders = "ENG F(lon) - NTH\r\n"
                            "ENG F(edi) - NWG\r\n"
                            "ENG A(lvp) - yor\r\n"
                            "France\n"
                            "F(bre) - MAO\n"
                            "A(par) - bur\n"
                            "A(mar) - spa\n"
                            "GER F(kie) - den\rGER A(ber) - kie\rGER A(mun) - ruh\r"
                            "RUS F(stp.s) - BOT\nRUS A(mos) - ukr\nRUS A(war) - gal\n"
                            "RUS F(sev) - BLA\nTUR F(ank) - BLA\nTUR A(con) - bul\n"
                            "TUR A(smy) - arm\nITA F(nap) - ION\nITA A(rom) - apu\n"
                            "ITA A(ven) hold\n";

Game startingPosition() {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    EXPECT_FALSE(NewGame(game, WEM_DATA_DIR).has_value());
    return game;
}

// Writes the starting position, changed by `edit`, as a game file in the folder.
std::string writeGame(const TempFolder& folder, const std::string& name,
                      const std::function<void(Game&)>& edit) {
    Game game = startingPosition();
    edit(game);
    EXPECT_FALSE(WriteGameFile(game, folder.file(name)).has_value());
    return name;
}

Game readGame(const TempFolder& folder, const std::string& name) {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    test::ScriptedQuestions questions;
    EXPECT_EQ(ReadGameFile(game, folder.file(name), WEM_DATA_DIR, questions).outcome,
              GameFileReadResult::Outcome::Read);
    return game;
}

Unit& unitAt(Game& game, const char* location) {
    return game.units[FindUnitAt(game, location)];
}

const std::string kUnorderedTrieste = "Warning: AUS F(tri) unordered.\nContinue?\n";

struct AnswerCase {
    const char* name;
    std::vector<std::string> flags;
    std::string typed;
    int status;
    std::string err;
};

TEST(WemCliResolve, AnswersDecideWhetherTheMovesAreResolved) {
    const std::string yesNoAll = "Yes, No or Yes to all? [y/n/a] ";
    const AnswerCase cases[] = {
        {"--yes answers Yes to all", {"--yes"}, "", 0, kUnorderedTrieste},
        {"--no stops at the first question", {"--no"}, "", 3, kUnorderedTrieste},
        {"typed Yes to all", {}, "a\n", 0, kUnorderedTrieste + yesNoAll},
        {"typed No", {}, "n\n", 3, kUnorderedTrieste + yesNoAll},
        {"typed Yes asks again; the end of the input stops",
         {},
         "y\n",
         3,
         kUnorderedTrieste + yesNoAll + "Warning: AUS A(vie) unordered.\nContinue?\n" + yesNoAll +
             "\n"},
        {"an unknown answer is asked again",
         {},
         "maybe\nall\n",
         0,
         kUnorderedTrieste + yesNoAll + yesNoAll},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_EQ(runCli(folder, {"new", "S1901.wem"}).status, 0);
        folder.write("Orders.TXT", kSpringOrders);
        folder.write("Out.wem", "old contents");
        std::vector<std::string> words = {"resolve", "S1901.wem", "Out.wem", "--orders",
                                          "Orders.TXT"};
        words.insert(words.end(), c.flags.begin(), c.flags.end());
        const RunResult result = runCli(folder, words, c.typed);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        if (c.status != 0) {
            EXPECT_EQ(folder.read("Out.wem"), "old contents");
            continue;
        }
        const Game after = readGame(folder, "Out.wem");
        EXPECT_EQ(after.stage, "finished");
        EXPECT_TRUE(after.orderList.empty());
        // 19 orders from the file and three hold orders for Austria.
        EXPECT_EQ(after.gameText.count(), 22);
        EXPECT_EQ(after.units[FindUnitAt(after, "NTH")].country, "ENG");
        EXPECT_EQ(after.units[FindUnitAt(after, "bur")].country, "FRA");
    }
}

TEST(WemCliResolve, SavedOrderLinesTakePartAndFileLinesReplaceThem) {
    TempFolder folder;
    writeGame(folder, "s.wem", [](Game& game) {
        game.orderList.add("AUS A(bud) - ser");
        game.orderList.add("AUS A(vie) - gal");
        game.orderList.add("AUS F(tri) - alb");
    });
    folder.write("orders.txt", std::string(kSpringOrders) + "AUS A(vie) hold\n");
    const RunResult result =
        runCli(folder, {"resolve", "s.wem", "out.wem", "--no", "--orders", "orders.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Game after = readGame(folder, "out.wem");
    EXPECT_EQ(after.gameText.count(), 22);
    EXPECT_EQ(unitAt(after, "ser").country, "AUS");
    EXPECT_EQ(unitAt(after, "vie").type, "A");
}

TEST(WemCliResolve, InformationAndErrorBoxesGoToStderr) {
    TempFolder folder;
    writeGame(folder, "s.wem", [](Game& game) { unitAt(game, "lon").location = "NTH"; });
    folder.write("convoy.txt", "ENG F(NTH) C A(lvp) - nwy\nENG A(lvp) - nwy\n");
    RunResult result =
        runCli(folder, {"resolve", "s.wem", "out.wem", "--yes", "--orders", "convoy.txt"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "Warning: ENG F(edi) unordered.\nContinue?\n"
                          "Convoys are not fully checked.\n");

    // France keeps three units on two centres.
    writeGame(folder, "adjust.wem", [](Game& game) {
        game.season = "Autumn";
        game.stage = "adjustments";
        game.provinces[FindProvince(game, "par")].owner = "GER";
    });
    folder.write("builds.txt", "GER build A(par)\n");
    result =
        runCli(folder, {"resolve", "adjust.wem", "out2.wem", "--yes", "--orders", "builds.txt"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "Warning: GER build A(par)\nnot home centre.\nContinue?\n"
                          "Error: FRA too many units.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("out2.wem")));
}

TEST(WemCliResolve, RetreatsAndAdjustmentsStartFromAnEmptyList) {
    TempFolder folder;
    writeGame(folder, "r.wem", [](Game& game) {
        game.season = "Autumn";
        game.stage = "retreats";
        Unit& paris = unitAt(game, "par");
        paris.status = "dislodged";
        paris.dislodgedFrom = "bur";
        game.provinces[FindProvince(game, "bel")].owner = "FRA";
        game.gameText.append("[ FRA A(par) hold ]  dislodged");
    });
    folder.write("retreats.txt", "FRA A(par) retreat bur\nFRA A(par) retreat pic\n");
    RunResult result =
        runCli(folder, {"resolve", "r.wem", "a.wem", "--no", "--orders", "retreats.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    Game after = readGame(folder, "a.wem");
    EXPECT_EQ(after.stage, "adjustments");
    // The second line replaced the first (the Enter rule).
    EXPECT_EQ(after.gameText[1], "[ FRA A(par) hold ]  dislodged retreat pic");
    EXPECT_EQ(unitAt(after, "pic").country, "FRA");
    EXPECT_EQ(after.provinces[FindProvince(after, "par")].owner, "FRA");

    // The adjustment phase: France lacks a unit, so --no stops; --yes goes on.
    result = runCli(folder, {"resolve", "a.wem", "f.wem", "--no"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "Warning: FRA not enough units.\nContinue?\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("f.wem")));
    folder.write("builds.txt", "fra BUILD A(par)\n");
    result = runCli(folder, {"resolve", "a.wem", "f.wem", "--orders", "builds.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    after = readGame(folder, "f.wem");
    EXPECT_EQ(after.stage, "finished");
    EXPECT_EQ(after.gameText[2], "ADJUSTMENTS");
    EXPECT_EQ(after.gameText[3], "  fra BUILD A(par)");
    EXPECT_EQ(after.units[after.units.count()].location, "par");
}

// A German fleet convoys an English army that Russia meets head to head: under the WEM
// rules any convoy carries the army, under the standard rules only its own country's.
TEST(WemCliResolve, RulesChooseTheAdjudicator) {
    TempFolder folder;
    writeGame(folder, "kidnap.wem", [](Game& game) {
        game.units.clear();
        for (const auto& [country, type, location] :
             {std::tuple{"ENG", "A", "nwy"}, {"RUS", "F", "swe"}, {"GER", "F", "SKA"}}) {
            Unit unit;
            unit.country = country;
            unit.type = type;
            unit.location = location;
            game.units.append(unit);
        }
    });
    folder.write("kidnap.txt",
                 "ENG A(nwy) - swe\nRUS F(swe) - nwy\nGER F(SKA) C ENG A(nwy) - swe\n");
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{}, "swe"}, {{"--rules", "wem"}, "swe"}, {{"--rules", "standard"}, "nwy"}};
    for (const auto& [rules, english] : cases) {
        std::vector<std::string> words = {"resolve", "kidnap.wem", "out.wem",
                                          "--yes",   "--orders",   "kidnap.txt"};
        words.insert(words.end(), rules.begin(), rules.end());
        const RunResult result = runCli(folder, words);
        ASSERT_EQ(result.status, 0) << result.err;
        Game after = readGame(folder, "out.wem");
        EXPECT_EQ(after.units[1].location, english) << (rules.empty() ? "" : rules[1]);
    }

    // Ordered "via convoy", the army takes the German convoy under both rule sets, and the
    // line is kept as it was read.
    folder.write("via.txt", "ENG A(nwy) - swe VIA convoy\nRUS F(swe) - nwy\n"
                            "GER F(SKA) C ENG A(nwy) - swe\n");
    for (const char* rules : {"wem", "standard"}) {
        const RunResult result = runCli(folder, {"resolve", "kidnap.wem", "out.wem", "--yes",
                                                 "--orders", "via.txt", "--rules", rules});
        ASSERT_EQ(result.status, 0) << result.err;
        Game after = readGame(folder, "out.wem");
        EXPECT_EQ(after.units[1].location, "swe") << rules;
        EXPECT_EQ(after.gameText[1], "  ENG A(nwy) - swe VIA convoy  ") << rules;
    }

    // France may build one unit and orders two: the WEM rules refuse the phase, the
    // standard rules build in the first line's centre.
    writeGame(folder, "adjust.wem", [](Game& game) {
        game.season = "Autumn";
        game.stage = "adjustments";
        unitAt(game, "par").location = "bur";
        game.units.removeAt(FindUnitAt(game, "mar"));
    });
    folder.write("builds.txt", "FRA build A(par)\nFRA build A(mar)\n");
    const std::vector<std::string> builds = {"resolve", "adjust.wem", "built.wem",
                                             "--yes",   "--orders",   "builds.txt"};
    RunResult result = runCli(folder, builds);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "Error: FRA too many units.\n");
    std::vector<std::string> standard = builds;
    standard.insert(standard.end(), {"--rules", "standard"});
    result = runCli(folder, standard);
    ASSERT_EQ(result.status, 0) << result.err;
    const Game after = readGame(folder, "built.wem");
    EXPECT_EQ(after.gameText[after.gameText.count()], "[ FRA build A(par) ]  too many units");
    EXPECT_EQ(after.units[after.units.count()].location, "mar");
}

TEST(WemCliResolve, RefusedInvocations) {
    TempFolder folder;
    writeGame(folder, "done.wem", [](Game& game) { game.stage = "finished"; });
    writeGame(folder, "s.wem", [](Game&) {});
    writeGame(folder, "r.wem", [](Game& game) { game.stage = "retreats"; });
    // A retreat line the game file could not keep.
    folder.write("quoted.txt", "FRA A(par) retreat \"bur\"\n");
    const std::vector<std::vector<std::string>> cases = {
        {"resolve", "done.wem", "out.wem", "--yes"},
        {"resolve", "s.wem"},
        {"resolve", "s.wem", "out.wem", "--yes", "--no"},
        {"resolve", "s.wem", "out.wem", "--orders"},
        {"resolve", "s.wem", "out.wem", "--orders", "missing.txt", "--yes"},
        {"resolve", "s.wem", "out.wem", "--yes", "--rules"},
        {"resolve", "s.wem", "out.wem", "--yes", "--rules", "datc"},
        {"resolve", "s.wem", "out.wem", "--rules", "wem", "--rules", "standard"},
        {"resolve", "missing.wem", "out.wem", "--yes"},
        {"resolve", "r.wem", "out.wem", "--orders", "quoted.txt", "--yes"},
        {"next", "s.wem"},
        {"report"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(words.back());
        const RunResult result = runCli(folder, words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(folder.file("out.wem")));
    }
}

TEST(WemCliNext, StartsTheNextSeason) {
    TempFolder folder;
    writeGame(folder, "a.wem", [](Game& game) {
        game.season = "Autumn";
        game.stage = "finished";
        game.gameText.append("ADJUSTMENTS");
        game.orderList.add("ENG F(lon) hold");
    });
    const RunResult result = runCli(folder, {"next", "a.wem", "s.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Game after = readGame(folder, "s.wem");
    EXPECT_EQ(after.season, "Spring");
    EXPECT_EQ(after.year, 1902);
    EXPECT_EQ(after.stage, "moves");
    EXPECT_EQ(after.gameText.count(), 0);
    EXPECT_TRUE(after.orderList.empty());
    EXPECT_EQ(after.units.count(), 22);
}

TEST(WemCliNext, AfterTheAutumnOfTheLastYearIsRefused) {
    TempFolder folder;
    writeGame(folder, "last.wem", [](Game& game) {
        game.season = "Autumn";
        game.year = 32767;
        game.stage = "finished";
    });
    const RunResult result = runCli(folder, {"next", "last.wem", "s.wem"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "wem-cli: error: There is no next season: 32767 is the last year a game can hold.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("s.wem")));
}

TEST(WemCliReport, PrintsTheSeasonReportByteForByte) {
    TempFolder folder;
    writeGame(folder, "a.wem", [](Game& game) {
        game.title = "Club game";
        game.countries[2].player = "Mia";
        game.gameText.append("  FRA A(par) - bur  ");
        game.gameText.append("[ ENG F(lon) - ENG ]  ");
    });
    const RunResult result = runCli(folder, {"report", "a.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Club game\r\nSpring 1901\r\n\r\nENGLAND\r\n[ F(lon) - ENG ]  \r\n"
                          "\r\nFRANCE; Mia\r\n  A(par) - bur  \r\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace wem
