// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderExchange.h"

#include "support/ScriptedFileChooser.h"
#include "support/WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace wem::test {
namespace {

// The order panel of a new game, its exchange buttons answered by a scripted file chooser.
class OrderExchangeTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window->findChild<app::OrderExchange*>(QStringLiteral("orderExchange"))
            ->setFileChooser(&chooser);
    }

    void enter(const char* line) {
        control<QLineEdit>("txtOrder")->setText(QString::fromLatin1(line));
        click("butOrderOK");
    }
    void click(const char* button) { control<QPushButton>(button)->click(); }

    std::vector<std::string> shownLines() {
        std::vector<std::string> lines;
        auto* list = control<QListWidget>("lstOrders");
        for (int row = 0; row < list->count(); ++row) {
            lines.push_back(list->item(row)->text().toStdString());
        }
        return lines;
    }

    std::string path(const char* name) const { return folder.folder().file(name); }

    ScriptedFileChooser chooser;
};

TEST_F(OrderExchangeTest, ImportPicksOrdersOutOfHeadingsQuotesAndGameTextLines) {
    struct LineCase {
        const char* fileLine;
        const char* entered; // "" when the line is skipped
    };
    const LineCase cases[] = {
        {"Orders for France:", ""},
        {"A(par) - bur", "FRA A(par) - bur"},
        {"ENG A(lon) - yor", "ENG A(lon) - yor"},
        {"  \"ENG F(edi) - NTH\" he wrote, \"or else\"", "ENG F(edi) - NTH"},
        {"[ GER A(ber) - kie ]  bounced", "GER A(ber) - kie"},
        {"Italy, not Turkey", ""},
        {"A(ven) - tyr", "ITA A(ven) - tyr"},
        {"eng a(lon) - wal", ""},
        {"England", ""},
        {"eng a(lon) - wal", ""},
        {"F(lon) hold", "ENG F(lon) hold"},
        {"ENG A(yor - lon", ""}, // no ")": the Enter rule refuses it
        {"see you all next season", ""},
    };
    // Every line end the system meets: CR LF, LF and CR alone.
    std::string file;
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> expected;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        file += std::string(cases[n].fileLine) + ends[n % 3];
        if (*cases[n].entered != '\0') {
            expected.push_back(cases[n].entered);
        }
    }
    std::sort(expected.begin(), expected.end());
    enter("FRA A(par) hold"); // replaced by the imported move of the same unit
    control<QLineEdit>("txtOrder")->setText(QStringLiteral("ENG A("));
    chooser.answers.push_back(QString::fromStdString(folder.folder().write("orders.txt", file)));

    click("butImport");

    ASSERT_EQ(chooser.openRequests.size(), 1u);
    EXPECT_EQ(chooser.openRequests[0].title, QStringLiteral("WEM v5.5 Import Orders"));
    EXPECT_TRUE(chooser.openRequests[0].filters.front().startsWith(QStringLiteral("Text files")));
    EXPECT_EQ(window->document().game().orderList.lines(), expected);
    EXPECT_EQ(shownLines(), expected);
    EXPECT_TRUE(told().empty());

    // Each line went through the order box and Enter: the last accepted line had no ")"
    // and stays in the box, the last line entered stays selected, and Delete removes it.
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QStringLiteral("ENG A(yor - lon"));
    ASSERT_NE(control<QListWidget>("lstOrders")->currentItem(), nullptr);
    EXPECT_EQ(control<QListWidget>("lstOrders")->currentItem()->text(),
              QStringLiteral("ENG F(lon) hold"));
    click("butOrderDelete");
    expected.erase(std::find(expected.begin(), expected.end(), "ENG F(lon) hold"));
    EXPECT_EQ(window->document().game().orderList.lines(), expected);
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QString());
}

TEST_F(OrderExchangeTest, ImportCancelledOrUnreadableLeavesTheListAlone) {
    enter("ENG A(lon) hold");
    click("butImport");
    chooser.answers.push_back(QString::fromStdString(path("no such file.txt")));
    click("butImport");

    EXPECT_EQ(window->document().game().orderList.lines(),
              std::vector<std::string>{"ENG A(lon) hold"});
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told()[0].find("no such file.txt"), std::string::npos);
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Critical);
}

TEST_F(OrderExchangeTest, CopyDropsTheCountryPrefixesAndSeparatesLinesWithoutATrailingBreak) {
    enter("FRA A(par) hold");
    enter("ENG A(lon) - yor");
    click("butCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A(lon) - yor\r\nA(par) hold"));
}

TEST_F(OrderExchangeTest, CopyOfAnEmptyListIsAnEmptyText) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    click("butCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST_F(OrderExchangeTest, ExportWritesEveryLineWithItsCountryAndCrLf) {
    enter("FRA A(par) hold");
    enter("ENG A(lon) - yor");
    chooser.answers.push_back(QString::fromStdString(path("out.txt")));
    click("butExport");

    ASSERT_EQ(chooser.saveRequests.size(), 1u);
    EXPECT_EQ(chooser.saveRequests[0].title, QStringLiteral("WEM v5.5 Export Orders"));
    EXPECT_EQ(chooser.saveRequests[0].proposedName, QString());
    EXPECT_EQ(folder.folder().read("out.txt"), "ENG A(lon) - yor\r\nFRA A(par) hold\r\n");
    EXPECT_EQ(window->document().game().orderList.count(), 2);
}

TEST_F(OrderExchangeTest, AnEmptyListExportsAnEmptyFileAndAFailedExportIsReported) {
    chooser.answers.push_back(QString::fromStdString(path("empty.txt")));
    click("butExport");
    EXPECT_TRUE(std::filesystem::exists(path("empty.txt")));
    EXPECT_EQ(folder.folder().read("empty.txt"), "");

    chooser.answers.push_back(QString::fromStdString(path("missing/out.txt")));
    click("butExport");
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Critical);
}

TEST_F(OrderExchangeTest, ExportCancelledWritesNothing) {
    enter("ENG A(lon) hold");
    const auto filesBefore =
        std::distance(std::filesystem::directory_iterator(folder.folder().path()),
                      std::filesystem::directory_iterator());
    click("butExport");
    EXPECT_EQ(chooser.saveRequests.size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.folder().path()),
                            std::filesystem::directory_iterator()),
              filesBefore);
    EXPECT_TRUE(told().empty());
}

} // namespace
} // namespace wem::test
