// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TextOutput.h"

#include "report/SeasonReport.h"
#include "report/WebReport.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"
#include "support/TestBoard.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

using test::ScriptedFileChooser;
using test::ScriptedQuestions;
using test::TempFolder;
using test::TestBoard;

// Each test runs in a working folder of its own, where Copy text must write nothing.
class TextOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path()));
        board.centre("lon", "ENG", true, "ENG").centre("par", "FRA", true, "FRA");
        board.game.title = "Test game";
        board.game.season = "Spring";
        board.game.year = 1905;
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    TempFolder folder;
    TestBoard board;
    ScriptedQuestions questions;
    ScriptedFileChooser chooser;

private:
    QString m_previous;
};

TEST_F(TextOutputTest, CopyTextPutsTheReportWithLineBreaksOnTheClipboardAndWritesNoFile) {
    board.text("  ENG A(lon) - par  ").text("[ FRA A(par) - lon ]  bounced");
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));

    CopyText(board.game);

    const std::string expected = "Test game\r\nSpring 1905\r\n\r\nENGLAND\r\n  A(lon) - par  \r\n"
                                 "\r\nFRANCE\r\n[ A(par) - lon ]  bounced\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    EXPECT_TRUE(test::NamesIn(folder.path()).empty());
}

TEST_F(TextOutputTest, CopyTextOfAnEmptyGameTextIsTheTitleAndSeasonLines) {
    CopyText(board.game);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Test game\r\nSpring 1905\r\n");
}

TEST_F(TextOutputTest, ExportTextProposesTheSeasonNameWritesTheReportAndOpensIt) {
    const QString target = QString::fromStdString(folder.file("report.txt"));
    chooser.answers.push_back(target);
    std::vector<QString> opened;

    const std::optional<QString> written =
        ExportText(board.game, questions, chooser, nullptr, [&](const QString& path) {
            opened.push_back(path);
            return true;
        });

    EXPECT_EQ(written, target);
    ASSERT_EQ(chooser.saveRequests.size(), 1u);
    EXPECT_EQ(chooser.saveRequests[0].title, QStringLiteral("WEM v5.5 Export Text"));
    EXPECT_EQ(chooser.saveRequests[0].proposedName, QStringLiteral("s05.txt"));
    EXPECT_TRUE(chooser.saveRequests[0].filters.front().startsWith(QStringLiteral("Text files")));
    EXPECT_EQ(folder.read("report.txt"), SeasonReportText(board.game));
    EXPECT_EQ(opened, std::vector<QString>{target});
    EXPECT_TRUE(questions.asked.empty());
}

// The text filter comes first and any other name gets the text, as before the web formats.
TEST_F(TextOutputTest, ExportTextWritesMarkdownOrHtmlWhenTheNameAsksForIt) {
    board.text("  ENG A(lon) - par  ");
    const struct {
        const char* name;
        ReportFormat format;
    } cases[] = {
        {"report.md", ReportFormat::Markdown}, {"report.HTML", ReportFormat::Html},
        {"report.htm", ReportFormat::Html},    {"report.markdown", ReportFormat::Markdown},
        {"report", ReportFormat::Text},        {"report.html.txt", ReportFormat::Text},
    };
    for (const auto& c : cases) {
        chooser.answers.push_back(QString::fromStdString(folder.file(c.name)));
        ExportText(board.game, questions, chooser, nullptr, [](const QString&) { return true; });
        EXPECT_EQ(folder.read(c.name), SeasonReportIn(board.game, c.format)) << c.name;
    }
    const QStringList filters = chooser.saveRequests.front().filters;
    ASSERT_EQ(filters.size(), 4);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Text files")));
    EXPECT_TRUE(filters[1].contains(QStringLiteral("(*.md *.markdown)")));
    EXPECT_TRUE(filters[2].contains(QStringLiteral("(*.html *.htm)")));
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(TextOutputTest, ExportTextCancelledWritesNothingAndOpensNothing) {
    bool opened = false;
    const std::optional<QString> written =
        ExportText(board.game, questions, chooser, nullptr, [&](const QString&) {
            opened = true;
            return true;
        });
    EXPECT_FALSE(written.has_value());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(QDir(QString::fromStdString(folder.path())).isEmpty());
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(TextOutputTest, ExportTextReportsAnEditorThatCannotStartAndKeepsTheFile) {
    chooser.answers.push_back(QString::fromStdString(folder.file("report.txt")));

    ExportText(board.game, questions, chooser, nullptr, [](const QString&) { return false; });

    EXPECT_EQ(folder.read("report.txt"), SeasonReportText(board.game));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].text.find("report.txt"), std::string::npos);
}

TEST_F(TextOutputTest, ExportTextToAFolderThatCannotBeWrittenIsReportedWithoutOpening) {
    chooser.answers.push_back(QString::fromStdString(folder.file("missing/report.txt")));
    bool opened = false;

    const std::optional<QString> written =
        ExportText(board.game, questions, chooser, nullptr, [&](const QString&) {
            opened = true;
            return true;
        });

    EXPECT_FALSE(written.has_value());
    EXPECT_FALSE(opened);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Critical);
}

// With an explanation, Markdown and HTML carry each line's sentence under it; the text does
// not.
TEST_F(TextOutputTest, ExportTextCarriesTheSentencesInMarkdownAndHtmlOnly) {
    board.text("  ENG A(lon) - par  ");
    SeasonExplanation explanation;
    OrderExplanation order;
    order.order = {1, "ENG A(lon) - par", "A(lon)"};
    order.kind = OrderKind::Move;
    order.move = MoveExplanation{};
    explanation.orders.push_back(order);
    for (const char* name : {"s05.md", "s05.html", "s05.txt"}) {
        SCOPED_TRACE(name);
        chooser.answers.push_back(QString::fromStdString(folder.file(name)));
        ExportText(
            board.game, questions, chooser, nullptr, [](const QString&) { return true; },
            &explanation);
        const bool carries =
            folder.read(name).find("A(lon) - par moves: nothing opposes it.") != std::string::npos;
        EXPECT_EQ(carries, std::string(name) != "s05.txt");
    }
    EXPECT_EQ(folder.read("s05.txt"), SeasonReportText(board.game));
}

} // namespace
} // namespace wem::app
