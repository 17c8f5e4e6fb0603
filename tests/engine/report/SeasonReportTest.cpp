// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SeasonReport.h"

#include "support/TempFolder.h"
#include "support/TestBoard.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::TestBoard;

// lon and yor English, par French, mun neutral; bur is no centre.
TestBoard reportBoard(const std::vector<std::string>& text) {
    TestBoard board;
    board.centre("lon", "ENG", true, "ENG")
        .centre("yor", "ENG", true, "ENG")
        .centre("par", "FRA", true, "FRA")
        .centre("mun", "GER", true, "")
        .province("bur");
    for (const std::string& line : text) {
        board.text(line);
    }
    board.game.title = "Test game";
    board.game.season = "Autumn";
    board.game.year = 1902;
    return board;
}

const std::vector<std::string> kMovementText = {"  ENG A(lon) - yor  ",
                                                "[ FRA A(par) - bur ]  dislodged",
                                                "  GER A(mun) hold  ", "FRA A(par) !  disband"};

const std::vector<std::string> kMovementReport = {"Test game",
                                                  "Autumn 1902",
                                                  "",
                                                  "ENGLAND; Ann",
                                                  "  A(lon) - yor  ",
                                                  "",
                                                  "FRANCE",
                                                  "[ A(par) - bur ]  dislodged",
                                                  "",
                                                  "GERMANY",
                                                  "  A(mun) hold  "};

const std::vector<std::string> kCentreList = {"",
                                              "SUPPLY CENTRES OWNED",
                                              "  England:- lon yor (2)",
                                              "  France:- par (1)",
                                              "  Germany:- (0)",
                                              "  Russia:- (0)",
                                              "  Turkey:- (0)",
                                              "  Austria-Hungary:- (0)",
                                              "  Italy:- (0)"};

struct ReportCase {
    const char* name;
    std::vector<std::string> text;
    std::vector<std::string> report;
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(SeasonReport, Sections) {
    const std::vector<std::string> withAdjustments =
        joined({kMovementText, {"ADJUSTMENTS", "  ENG build F(lon)", "[ GER build A(mun) ]  x"}});
    const ReportCase cases[] = {
        {"no game text: title and season only", {}, {"Test game", "Autumn 1902"}},
        {"movement only: country blocks, no adjustments, no centre list", kMovementText,
         kMovementReport},
        {"adjustments and the centres owned", withAdjustments,
         joined({kMovementReport,
                 {"", "ADJUSTMENTS", "  ENG build F(lon)", "[ GER build A(mun) ]  x"},
                 kCentreList})},
        {"a heading with no lines after it gives no section",
         joined({kMovementText, {"ADJUSTMENTS"}}), kMovementReport},
        {"adjustments alone: no country blocks, all countries in the centre list",
         {"ADJUSTMENTS", "  ENG build F(lon)"},
         joined(
             {{"Test game", "Autumn 1902", "", "ADJUSTMENTS", "  ENG build F(lon)"}, kCentreList})},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = reportBoard(c.text).game;
        game.countries[1].player = "Ann";
        EXPECT_EQ(SeasonReportText(game), test::CrlfLines(c.report));
    }
}

TEST(SeasonReport, LinesAfterTheFirstHeadingAreCopiedUnchanged) {
    Game game =
        reportBoard({"ADJUSTMENTS", "  ENG build F(lon)", "ADJUSTMENTS", "  ENG A(lon) hold"}).game;
    const std::string report = SeasonReportText(game);
    EXPECT_NE(report.find("\r\nADJUSTMENTS\r\n  ENG build F(lon)\r\nADJUSTMENTS\r\n  ENG A(lon) "
                          "hold\r\n\r\nSUPPLY CENTRES OWNED\r\n"),
              std::string::npos);
    EXPECT_EQ(report.find("ENGLAND"), std::string::npos);
}

TEST(SeasonReport, WritesTheFileWithCrLf) {
    test::TempFolder folder;
    Game game = reportBoard(kMovementText).game;
    game.countries[1].player = "Ann";
    ASSERT_FALSE(WriteSeasonReport(game, folder.file("Report.TXT")).has_value());
    EXPECT_EQ(folder.read("Report.TXT"), test::CrlfLines(kMovementReport));
}

TEST(SeasonReport, AFileThatCannotBeWrittenIsReported) {
    test::TempFolder folder;
    const auto error = WriteSeasonReport(Game{}, folder.file("missing/report.txt"));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message().find("report.txt"), std::string::npos);
}

} // namespace
} // namespace wem
