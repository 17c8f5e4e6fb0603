// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/ImportOrders.h"

#include "support/TestBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

struct ImportCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> entered;
};

TEST(ImportOrders, PicksOrderLinesAndCompletesTheirCountry) {
    const std::vector<ImportCase> cases = {
        {"a heading gives the following lines their country, the heading is not entered",
         {"France", "A(abc) - def", "  F(SEA) hold"},
         {"FRA A(abc) - def", "FRA F(SEA) hold"}},
        {"a line with its own country is entered as written",
         {"France:", "ENG A(abc) - def"},
         {"ENG A(abc) - def"}},
        {"the later country of the table named on a line wins",
         {"Orders of Italy and Turkey", "A(abc) hold"},
         {"ITA A(abc) hold"}},
        {"headings are found in any letter case, inside other text",
         {"-- AUSTRIA-HUNGARY's moves --", "A(abc) hold"},
         {"AUS A(abc) hold"}},
        {"quotation marks around an order and a remark after it are dropped",
         {"\"ENG A(abc) - def\" said the ambassador"},
         {"ENG A(abc) - def"}},
        {"a failed order copied from the game text loses its brackets and result",
         {"[ ENG A(abc) - def ]  cut"},
         {"ENG A(abc) - def"}},
        {"a line in small letters has no country and no unit", {"eng a(abc) - def"}, {}},
        {"a heading does not rescue a line in small letters", {"England", "eng a(abc) - def"}, {}},
        {"without a heading a line needs its country", {"A(abc) - def"}, {}},
        {"the country must be followed by a unit", {"ENG hold A(abc)"}, {}},
        {"a country alone with a unit elsewhere on the line passes", {"ENGA(abc)"}, {"ENGA(abc)"}},
        {"a line without a closing bracket is not entered by the Enter rule",
         {"ENG A(abc - def"},
         {}},
        {"a later line for the same unit replaces the earlier one",
         {"ENG A(abc) - def", "ENG A(abc) hold"},
         {"ENG A(abc) hold"}},
    };
    test::TestBoard board;
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        SortedList list;
        ListOrderBox box(list);
        ImportOrders(board.game, c.lines, box);
        EXPECT_EQ(list.lines(), c.entered);
    }
}

TEST(ImportOrders, KeepsTheListsLinesAndCountsWhatItEntered) {
    test::TestBoard board;
    SortedList list;
    list.add("GER A(mno) hold");
    ListOrderBox box(list);
    EXPECT_EQ(ImportOrders(board.game, {"Russia", "A(abc) hold", "junk", "F(SEA) hold"}, box), 2);
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{"GER A(mno) hold", "RUS A(abc) hold", "RUS F(SEA) hold"}));
}

// Headings and blank lines are what a file of orders is made of; every other line that is
// not entered is skipped, the first one named with its line number.
TEST(ImportOrders, CountsTheSkippedLinesAndNamesTheFirst) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int skipped;
        int firstLine;
        const char* firstText;
    } cases[] = {
        {"headings and blank lines are not skipped lines",
         {"England (Ann)", "", "   ", "A(abc) hold", "FRANCE", "F(SEA) hold"},
         0,
         0,
         ""},
        {"a remark and a line without its unit in brackets",
         {"Orders for spring", "ENG A(abc) hold", "  ENG A(def - ghi  ", "junk"},
         3,
         1,
         "Orders for spring"},
        {"a line naming a power and a unit is no heading",
         {"England: A(abc) holds", "ENG A(def) hold"},
         1,
         1,
         "England: A(abc) holds"},
        {"a line of small letters under a heading",
         {"Italy", "ita a(abc) hold"},
         1,
         2,
         "ita a(abc) hold"},
    };
    test::TestBoard board;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SortedList list;
        ListOrderBox box(list);
        SkippedLines skipped;
        ImportOrders(board.game, c.lines, box, &skipped);
        EXPECT_EQ(skipped.count(), c.skipped);
        EXPECT_EQ(skipped.firstLine(), c.firstLine);
        EXPECT_EQ(skipped.firstText(), c.firstText);
    }
}

// Each line goes through the order box and Enter: the box ends empty, or holding the last
// accepted line when Enter refused it, and the last line entered is selected.
TEST(ImportOrders, LeavesTheBoxAndTheSelectionAsEnterDoes) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* box;
        int selected;
    } cases[] = {
        {"the last line entered", {"ENG F(SEA) hold", "AUS A(abc) - def", "junk"}, "", 0},
        {"a last line without a closing bracket stays in the box",
         {"ENG F(SEA) hold", "ENG A(abc - def", "see you"},
         "ENG A(abc - def",
         1},
        {"a later line replaces it in the box", {"ENG A(abc - def", "ENG F(SEA) hold"}, "", 1},
        {"nothing accepted", {"junk"}, "before", -1},
    };
    test::TestBoard board;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SortedList list;
        list.add("AUS A(mno) hold");
        ListOrderBox box(list);
        box.setText("before");
        ImportOrders(board.game, c.lines, box);
        EXPECT_EQ(box.text(), c.box);
        EXPECT_EQ(box.selected(), c.selected);
    }
}

} // namespace
} // namespace wem
