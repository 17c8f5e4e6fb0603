// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CentreSummaries.h"

#include "support/TestBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::TestBoard;

// Every character one unit wide, so widths are character counts.
double characterCount(std::string_view text, bool) {
    return static_cast<double>(text.size());
}

// Each line as its runs joined, underlined runs marked with underscores.
std::vector<std::string> shown(const std::vector<PrintedLine>& lines) {
    std::vector<std::string> texts;
    for (const PrintedLine& line : lines) {
        std::string text;
        for (const TextRun& run : line) {
            text += run.underlined ? "_" + run.text + "_" : run.text;
        }
        texts.push_back(text);
    }
    return texts;
}

TestBoard ownershipBoard() {
    TestBoard board;
    for (const char* abbrev : {"aaa", "bbb", "ccc", "ddd", "eee"}) {
        board.centre(abbrev, "ENG", true, "ENG");
    }
    board.centre("fff", "TUR", true, "TUR").centre("ggg", "", true, "").province("hhh");
    return board;
}

TEST(CentreOwnership, OwnersWithCentresInOrderNeutralLast) {
    const Game game = ownershipBoard().game;
    EXPECT_EQ(shown(centreOwnershipLines(game, 100, characterCount)),
              (std::vector<std::string>{"OWNERSHIP OF SUPPLY CENTRES", "", "_England_ (5)",
                                        "aaa bbb ccc ddd eee ", "_Turkey_ (1)", "fff ",
                                        "_Neutral_ (1)", "ggg "}));
}

TEST(CentreOwnership, ALineEndsBeforeAnAbbreviationThatWouldCrossTheEdge) {
    const Game game = ownershipBoard().game;
    // "aaa bbb " is 8 wide; " ccc" would reach 12, so a width of 11 wraps before ccc.
    for (double width : {11.0, 12.0}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines =
            shown(centreOwnershipLines(game, width, characterCount));
        ASSERT_GE(lines.size(), 5u);
        if (width == 11.0) {
            EXPECT_EQ(lines[3], "aaa bbb ");
            EXPECT_EQ(lines[4], "ccc ddd ");
        } else {
            EXPECT_EQ(lines[3], "aaa bbb ccc ");
            EXPECT_EQ(lines[4], "ddd eee ");
        }
    }
}

TEST(CentreCounts, RowsForCountriesWithCentresOrUnits) {
    TestBoard board;
    for (const char* abbrev : {"e1", "e2", "e3", "e4", "e5", "f1", "f2", "f3"}) {
        board.centre(abbrev, "", true, abbrev[0] == 'e' ? "ENG" : "FRA");
    }
    board.centre("r1", "", true, "RUS").province("x");
    for (int i = 0; i < 4; ++i) {
        board.unit("ENG", "A", "x");
    }
    for (int i = 0; i < 3; ++i) {
        board.unit("FRA", "A", "x");
    }
    board.unit("RUS", "A", "x").unit("RUS", "A", "x").unit("RUS", "A", "x");
    board.unit("ITA", "F", "x");
    std::vector<std::string> rows;
    for (const CentreCountRow& row : centreCountRows(board.game)) {
        rows.push_back(row.country + "|" + row.centres + "|" + row.balance);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"ENG|5|+1", "FRA|3| 0", "RUS|1|-2", "ITA|0|-1"}));
}

} // namespace
} // namespace wem
