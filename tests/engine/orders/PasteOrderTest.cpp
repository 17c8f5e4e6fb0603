// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteOrder.h"

#include "MovementBoard.h"
#include "model/MapDefinition.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

struct PasteCase {
    std::string line;  // as pasted, with its country
    std::string order; // the order box after a complete read, "" when asked
    std::string bestGuess;
};

TEST(PasteOrder, ReadsTheExpectedPartsAndSkipsTheRest) {
    const std::vector<PasteCase> cases = {
        {"ENG A abc - def", "ENG A(abc) - def", ""},
        {"ENG army abc holds", "ENG A(abc) hold", ""},
        {"ENG F abc s fra a def - ghi", "ENG F(abc) S FRA A(def) - ghi", ""},
        {"ENG F abc s FRANCE a def - ghi", "ENG F(abc) S FRA A(def) - ghi", ""},
        {"ENG F SEA c a abc - ghi", "ENG F(SEA) C A(abc) - ghi", ""},
        {"ENG A abc S A def H", "ENG A(abc) S A(def) hold", ""},
        {"ENG F SEA - spl.n", "ENG F(SEA) - spl.n", ""},
        {"ENG FRA A(abc) - def", "ENG F(abc) - def", ""},
        {"ENG A(abc) - def", "ENG A(abc) - def", ""},
        {"ENG Fleet abc to def", "", "ENG F(abc)"},
        {"ENG F sea - abc", "", "ENG F(abc)"},
        {"ENG A abc S def", "", "ENG A(abc) S F("},
        {"eng A abc - def", "", ""},
        {"ENG hold", "", "ENG "},
    };
    test::TestBoard board = test::movementBoard();
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedQuestions questions;
        std::string orderin = c.line;
        std::string orderBox;
        const bool complete = PasteOrder(board.game, {}, orderin, orderBox, questions);
        EXPECT_EQ(complete, !c.order.empty());
        if (complete) {
            EXPECT_EQ(orderBox, c.order);
            EXPECT_TRUE(questions.asked.empty());
        } else {
            EXPECT_EQ(orderBox, c.bestGuess);
            ASSERT_EQ(questions.asked.size(), 1U);
            EXPECT_EQ(questions.asked[0].kind, "input");
        }
    }
}

TEST(PasteOrder, AsksWithTheLineAndTheBestGuessAndReadsTheEdit) {
    test::TestBoard board = test::movementBoard();
    ScriptedQuestions questions;
    questions.inputAnswers = {"ENG F abc - xyz", "ENG F abc - def"};
    std::string orderin = "ENG Fleet abc to def ";
    std::string orderBox;
    ASSERT_TRUE(PasteOrder(board.game, {}, orderin, orderBox, questions));
    EXPECT_EQ(orderBox, "ENG F(abc) - def");
    EXPECT_EQ(orderin, "ENG F abc - def");
    ASSERT_EQ(questions.asked.size(), 2U);
    EXPECT_EQ(questions.asked[0].text, "Pasting poorly formatted order:\r   ENG Fleet abc to def\r"
                                       "Best guess:\r   ENG F(abc)\r\r"
                                       "Edit the order and click OK, or Cancel.");
    EXPECT_EQ(questions.asked[1].text, "Pasting poorly formatted order:\r   ENG F abc - xyz\r"
                                       "Best guess:\r   ENG F(abc) -\r\r"
                                       "Edit the order and click OK, or Cancel.");
}

TEST(PasteOrder, RepairsTheLineWithTheTableFirst) {
    test::TestBoard board = test::movementBoard();
    const std::vector<PasteFix> fixes = {
        {"fleet", "F ", false}, {" to ", " -", false}, {"Abc", "a", true}};
    ScriptedQuestions questions;
    std::string orderin = "ENG Fleet Abc to def";
    std::string orderBox;
    ASSERT_TRUE(PasteOrder(board.game, fixes, orderin, orderBox, questions));
    EXPECT_EQ(orderBox, "ENG F(abc) - def");
    EXPECT_EQ(orderin, "ENG Fleet Abc to def");
}

PasteFixes noFixes() {
    return {};
}

TEST(PasteOrders, EntersEveryRepairedLineOfTheText) {
    test::TestBoard board = test::movementBoard();
    SortedList list;
    list.add("ENG A(abc) hold");
    ListOrderBox box(list);
    ScriptedQuestions questions;
    const int entered =
        PasteOrders(board.game, "A abc - def\r\n\tF SEA hold  \nx\rENG A jkl - mno\r\r\nok\n",
                    "ENG", noFixes(), questions, box);
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"ENG A(abc) - def", "ENG A(jkl) - mno",
                                                      "ENG F(SEA) hold"}));
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.selected(), 1) << "the last line entered";
}

// A cancelled line is skipped and the lines after it are still read; the box keeps the best
// guess of the last line when that one was skipped.
TEST(PasteOrders, CancelSkipsOnlyThatLineAndTheBoxKeepsItsBestGuess) {
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> entered;
        const char* box;
        int selected;
    } cases[] = {
        {"a later line entered", "F abc to def\nA jkl - mno\n", {"FRA A(jkl) - mno"}, "", 0},
        {"the last line skipped",
         "A jkl - mno\nF abc to def\nok\n",
         {"FRA A(jkl) - mno"},
         "FRA F(abc)",
         0},
        {"nothing entered", "F abc to def", {}, "FRA F(abc)", -1},
    };
    test::TestBoard board = test::movementBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SortedList list;
        ListOrderBox box(list);
        ScriptedQuestions questions;
        questions.inputAnswers = {""};
        EXPECT_EQ(PasteOrders(board.game, c.text, "FRA", noFixes(), questions, box),
                  static_cast<int>(c.entered.size()));
        EXPECT_EQ(list.lines(), c.entered);
        ASSERT_EQ(questions.asked.size(), 1U);
        EXPECT_EQ(box.text(), c.box);
        EXPECT_EQ(box.selected(), c.selected);
    }
}

// Every line that is not blank and not entered counts: one too short to read and one the
// user gave up on.
TEST(PasteOrders, CountsTheSkippedLinesAndNamesTheFirst) {
    test::TestBoard board = test::movementBoard();
    SortedList list;
    ListOrderBox box(list);
    ScriptedQuestions questions;
    questions.inputAnswers = {""};
    SkippedLines skipped;
    const int entered =
        PasteOrders(board.game, "\r\nA abc - def\n  \nok\nF abc to def\nA jkl hold\n", "ENG",
                    noFixes(), questions, box, &skipped);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(skipped.count(), 2);
    EXPECT_EQ(skipped.firstLine(), 4);
    EXPECT_EQ(skipped.firstText(), "ok");
}

TEST(PasteOrders, TellsOnceAboutTheTablesProblems) {
    test::TestBoard board = test::movementBoard();
    const PasteFixes table = ReadPasteFixes("\"army\",\"A\",\"any\"\r\n", "fixpaste.dat");
    SortedList list;
    ListOrderBox box(list);
    ScriptedQuestions questions;
    EXPECT_EQ(
        PasteOrders(board.game, "army abc hold\narmy def hold\n", "ENG", table, questions, box), 2);
    ASSERT_EQ(questions.asked.size(), 1U);
    EXPECT_EQ(questions.asked[0].kind, "tell");
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Warning);
}

// Free text as players write it, on the standard board with the program's fixpaste.dat.
struct FreeTextCase {
    std::string country;
    std::string line;
    std::string order; // "" when the reader has to ask
};

TEST(PasteOrders, StandardBoardFreeText) {
    Game game;
    ASSERT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR));
    const PasteFixes table = LoadPasteFixes(WEM_DATA_DIR);
    const std::vector<FreeTextCase> cases = {
        {"ENG", "A Lon - Wal", "ENG A(lon) - wal"},
        {"ENG", "F Nth - Lon", "ENG F(NTH) - lon"},
        {"ENG", "f nth - eng", "ENG F(NTH) - ENG"},
        {"ENG", "F London - North Sea", "ENG F(lon) - NTH"},
        {"ENG", "F North Sea C A Yorkshire - Norway", "ENG F(NTH) C A(yor) - nwy"},
        {"ENG", "F Nth convoys A Yor to Nwy", "ENG F(NTH) C A(yor) - nwy"},
        {"ENG", "England: F Lon - Nth", "ENG F(lon) - NTH"},
        {"ENG", "F Edinburgh supports F London - North Sea", "ENG F(edi) S F(lon) - NTH"},
        {"ENG", "Army Wales holds", "ENG A(wal) hold"},
        {"ENG", "The fleet in London moves to the North Sea", "ENG F(lon) - NTH"},
        {"ENG", "A Lon -> Wal", "ENG A(lon) - wal"},
        {"ENG", "A Lon => Wal", "ENG A(lon) - wal"},
        {"FRA", "A Paris - Burgundy", "FRA A(par) - bur"},
        {"FRA", "A PARIS - BURGUNDY", "FRA A(par) - bur"},
        {"FRA", "A Par H", "FRA A(par) hold"},
        {"FRA", "A Gas stands", "FRA A(gas) hold"},
        {"FRA", "F Brest - Mid-Atlantic Ocean", "FRA F(bre) - MAO"},
        {"FRA", "F Mid-Atlantic S A Gascony - Brest", "FRA F(MAO) S A(gas) - bre"},
        {"FRA", "A Picardy S A Paris - Belgium", "FRA A(pic) S A(par) - bel"},
        {"FRA", "F Spain (south coast) - Western Mediterranean", "FRA F(spa.s) - WES"},
        {"FRA", "F Mao - Spa(nc)", "FRA F(MAO) - spa.n"},
        {"FRA", "F Spa(sc) - Wes", "FRA F(spa.s) - WES"},
        {"GER", "A Munich - Berlin", "GER A(mun) - ber"},
        {"GER", "A Munich holds", "GER A(mun) hold"},
        {"GER", "A Mun supports A Ber -> Kie", "GER A(mun) S A(ber) - kie"},
        {"GER", "A Ruhr S A Munich - Burgundy", "GER A(ruh) S A(mun) - bur"},
        {"GER", "A Mun S Russian A War - Sil", "GER A(mun) S RUS A(war) - sil"},
        {"GER", "A Berlin - Prussia", "GER A(ber) - pru"},
        {"RUS", "Russia: F Sev - Bla", "RUS F(sev) - BLA"},
        {"RUS", "A Moscow - St Petersburg", "RUS A(mos) - stp"},
        {"RUS", "F St Petersburg (south coast) - Gulf of Bothnia", "RUS F(stp.s) - BOT"},
        {"RUS", "F Stp/nc - Bar", "RUS F(stp.n) - BAR"},
        {"TUR", "A Constantinople - Bulgaria", "TUR A(con) - bul"},
        {"TUR", "F Aeg S F Con - Bul(sc)", "TUR F(AEG) S F(con) - bul.s"},
        {"AUS", "A Budapest S A Vienna - Galicia", "AUS A(bud) S A(vie) - gal"},
        {"ITA", "A Tuscany - Piedmont", "ITA A(tus) - pie"},
        {"ITA", "A Tus H", "ITA A(tus) hold"},
        {"ITA", "F Naples - Ionian Sea", "ITA F(nap) - ION"},
        {"ITA", "ITA F(nap) S F(rom) - TYS", "ITA F(nap) S F(rom) - TYS"},
        {"RUS", "A Sev - Rum via convoy", "RUS A(sev) - rum via convoy"},
        {"RUS", "RUS A(sev) - rum via convoy", "RUS A(sev) - rum via convoy"},
        {"ENG", "Army London to Belgium by Convoy.", "ENG A(lon) - bel via convoy"},
        {"ENG", "A Lon VIA   CONVOY - Bel", "ENG A(lon) - bel via convoy"},
        {"TUR", "F Bla convoys A Sev - Rum by convoy", "TUR F(BLA) C A(sev) - rum"},
        {"ENG", "A Boh S A Mun", ""},
        {"RUS", "F StP(sc) - Bot", ""},
    };
    for (const FreeTextCase& c : cases) {
        SCOPED_TRACE(c.line);
        SortedList list;
        ListOrderBox box(list);
        ScriptedQuestions questions;
        PasteOrders(game, c.line, c.country, table, questions, box);
        if (c.order.empty()) {
            EXPECT_TRUE(list.empty());
            EXPECT_EQ(questions.asked.size(), 1U);
        } else {
            EXPECT_EQ(list.lines(), std::vector<std::string>{c.order});
            EXPECT_TRUE(questions.asked.empty());
        }
    }
}

// Lines already in the system's own form come through the table unchanged.
TEST(PasteOrders, StandardBoardOwnFormsStayAsTheyAre) {
    Game game;
    ASSERT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR));
    const PasteFixes table = LoadPasteFixes(WEM_DATA_DIR);
    for (const Province& from : game.provinces) {
        for (const Province& to : game.provinces) {
            for (const std::string& line :
                 {"ENG A(" + from.abbrev + ") - " + to.abbrev,
                  "ENG F(" + from.abbrev + ") S FRA A(" + to.abbrev + ") hold",
                  "ENG F(" + from.abbrev + ") C A(" + to.abbrev + ") - " + from.abbrev}) {
                std::string orderin = line;
                std::string orderBox;
                ScriptedQuestions questions;
                ASSERT_TRUE(PasteOrder(game, table.fixes, orderin, orderBox, questions)) << line;
                ASSERT_EQ(orderBox, line);
            }
        }
    }
}

} // namespace
} // namespace wem
