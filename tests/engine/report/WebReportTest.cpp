// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WebReport.h"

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

// An autumn with a move, a failed move, a build and the centres owned afterwards.
Game autumnGame() {
    TestBoard board;
    board.centre("lon", "ENG", true, "ENG").centre("par", "FRA", true, "FRA");
    board.text("  ENG A(lon) - yor  ")
        .text("[ FRA A(par) - bur ]  bounced")
        .text("ADJUSTMENTS")
        .text("  ENG build F(lon)");
    board.game.title = "Club game";
    board.game.season = "Autumn";
    board.game.year = 1902;
    board.game.countries[1].player = "Ann";
    return board.game;
}

TEST(WebReport, MarkdownHasTheTitleAndSectionsAsHeadingsAndTheLinesAsAList) {
    EXPECT_EQ(SeasonReportMarkdown(autumnGame()),
              test::CrlfLines({"# Club game",
                               "",
                               "Autumn 1902",
                               "",
                               "## ENGLAND; Ann",
                               "",
                               "- A(lon) - yor",
                               "",
                               "## FRANCE",
                               "",
                               "- \\[ A(par) - bur \\]  bounced",
                               "",
                               "## ADJUSTMENTS",
                               "",
                               "- ENG build F(lon)",
                               "",
                               "## SUPPLY CENTRES OWNED",
                               "",
                               "- England:- lon (1)",
                               "- France:- par (1)",
                               "- Germany:- (0)",
                               "- Russia:- (0)",
                               "- Turkey:- (0)",
                               "- Austria-Hungary:- (0)",
                               "- Italy:- (0)"}));
}

TEST(WebReport, HtmlIsADocumentWithTheSameSections) {
    const std::string html = SeasonReportHtml(autumnGame());
    EXPECT_TRUE(html.starts_with(test::CrlfLines(
        {"<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">",
         "<title>Club game Autumn 1902</title>", "</head>", "<body>", "<h1>Club game</h1>",
         "<p>Autumn 1902</p>", "<h2>ENGLAND; Ann</h2>", "<ul>", "<li>A(lon) - yor</li>", "</ul>",
         "<h2>FRANCE</h2>", "<ul>", "<li>[ A(par) - bur ]  bounced</li>", "</ul>",
         "<h2>ADJUSTMENTS</h2>"})));
    EXPECT_TRUE(
        html.ends_with(test::CrlfLines({"<li>Italy:- (0)</li>", "</ul>", "</body>", "</html>"})));
}

TEST(WebReport, MarkupInTheGameTextsIsShownAsText) {
    Game game = autumnGame();
    game.title = "<b>Tom & \"Jerry's\"</b>";
    game.countries[1].player = "*Ann* `x` # 1";
    game.gameText[1] = "  ENG A(lon) - yor  <script>";

    const std::string html = SeasonReportHtml(game);
    const std::string title = "&lt;b&gt;Tom &amp; &quot;Jerry&#39;s&quot;&lt;/b&gt;";
    EXPECT_NE(html.find("<title>" + title + " Autumn 1902</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>" + title + "</h1>"), std::string::npos);
    EXPECT_NE(html.find("<li>A(lon) - yor  &lt;script&gt;</li>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);

    const std::string md = SeasonReportMarkdown(game);
    EXPECT_NE(md.find("# \\<b\\>Tom \\& \"Jerry's\"\\</b\\>\r\n"), std::string::npos);
    EXPECT_NE(md.find("## ENGLAND; \\*Ann\\* \\`x\\` \\# 1\r\n"), std::string::npos);
    EXPECT_NE(md.find("- A(lon) - yor  \\<script\\>\r\n"), std::string::npos);
}

// Texts that Markdown would read as a heading, a list item or a quote at a line's start.
TEST(WebReport, MarkdownEscapesALineStartThatWouldOpenABlock) {
    const struct {
        const char* title;
        const char* heading;
    } cases[] = {
        {"# Club", "# \\# Club"},           {"- Club", "# \\- Club"},
        {"+ Club", "# \\+ Club"},           {"> Club", "# \\> Club"},
        {"1901. Club", "# 1901\\. Club"},   {"7) Club", "# 7\\) Club"},
        {"Club 1. game", "# Club 1. game"},
    };
    for (const auto& c : cases) {
        Game game = autumnGame();
        game.title = c.title;
        EXPECT_TRUE(SeasonReportMarkdown(game).starts_with(std::string(c.heading) + "\r\n"))
            << c.title;
    }
}

TEST(WebReport, AnEmptyTitleHasNoHeadingAndEmptyLinesNoItems) {
    Game game = autumnGame();
    game.title = "  ";
    game.gameText.append("   ");
    const std::string html = SeasonReportHtml(game);
    EXPECT_EQ(html.find("<h1>"), std::string::npos);
    EXPECT_NE(html.find("<title>Autumn 1902</title>"), std::string::npos);
    EXPECT_EQ(html.find("<li></li>"), std::string::npos);
    EXPECT_TRUE(SeasonReportMarkdown(game).starts_with("Autumn 1902\r\n"));
}

TEST(WebReport, TextThatIsNotUtf8ShowsTheReplacementCharacter) {
    const auto replaced = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "\xEF\xBF\xBD";
        }
        return text;
    };
    const struct {
        std::string text;
        std::string valid;
    } cases[] = {
        {"plain", "plain"},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"Caf\xE9", "Caf" + replaced(1)},  // a Latin-1 letter
        {"\xC0\xAF", replaced(2)},         // an overlong slash
        {"\xED\xA0\x80", replaced(3)},     // a surrogate
        {"\xF4\x90\x80\x80", replaced(4)}, // beyond U+10FFFF
        {"a\x01z\x7F", "a" + replaced(1) + "z" + replaced(1)},
        {"\xC2\x85", replaced(2)}, // a C1 control
        {"tab\there", "tab\there"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.text;
    }
}

TEST(WebReport, TheTextFormatIsTheTextReportAndEachFormatIsWrittenWhole) {
    const Game game = autumnGame();
    EXPECT_EQ(SeasonReportIn(game, ReportFormat::Text), SeasonReportText(game));
    test::TempFolder folder;
    for (ReportFormat format : {ReportFormat::Text, ReportFormat::Markdown, ReportFormat::Html}) {
        ASSERT_FALSE(WriteSeasonReport(game, folder.file("report"), format).has_value());
        EXPECT_EQ(folder.read("report"), SeasonReportIn(game, format));
    }
    EXPECT_TRUE(WriteSeasonReport(game, folder.file("missing/r.html"), ReportFormat::Html));
}

} // namespace
} // namespace wem
