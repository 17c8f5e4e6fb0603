// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CountryDialog.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace wem::test {
namespace {

// The order panel of a new game; the program folder has no fixpaste.dat, so only the
// reader's own rules repair the lines.
class PasteCommandTest : public WindowFixture {
protected:
    // Pastes the text, answering the country chooser with the option (nullptr: Cancel).
    void paste(const std::string& text, const char* option) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTimer::singleShot(0, [this, option] {
            auto* chooser = qobject_cast<app::CountryDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooserOpened = true;
            if (option == nullptr) {
                chooser->findChild<QPushButton*>(QStringLiteral("butCancel"))->click();
                return;
            }
            chooser->findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
            chooser->findChild<QPushButton*>(QStringLiteral("butOK"))->click();
        });
        control<QPushButton>("butPaste")->click();
    }

    std::vector<std::string> inputPrompts() const {
        std::vector<std::string> prompts;
        for (const ScriptedQuestions::Asked& asked : questions.asked) {
            if (asked.kind == "input") {
                prompts.push_back(asked.text);
            }
        }
        return prompts;
    }

    bool chooserOpened = false;
};

TEST_F(PasteCommandTest, FreeTextLinesBecomeTheChosenPowersOrders) {
    struct LineCase {
        const char* pasted;
        const char* entered; // "" when nothing is entered
    };
    const LineCase cases[] = {
        {"A lon - yor", "ENG A(lon) - yor"},
        {"army lvp holds", "ENG A(lvp) hold"},
        {"F edi s fra a par - bur", "ENG F(edi) S FRA A(par) - bur"},
        {"\t F nap C army rom - tun  ", "ENG F(nap) C A(rom) - tun"},
        {"A ven S FRANCE a mar - pie", "ENG A(ven) S FRA A(mar) - pie"},
        {"FRA A(par) - bur", "ENG F(par) - bur"}, // the F of FRA is taken as the unit
        {"ENG A(wal) - yor", "ENG A(wal) - yor"}, // not prefixed twice
        {"ok", ""},                               // too short: skipped without a question
        {"", ""},
    };
    std::string text;
    std::vector<std::string> expected;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        text += std::string(cases[n].pasted) + (n % 2 == 0 ? "\r\n" : "\n");
        if (*cases[n].entered != '\0') {
            expected.push_back(cases[n].entered);
        }
    }
    std::sort(expected.begin(), expected.end(), SortedList::collatesBefore);

    paste(text, "optEngland");

    EXPECT_TRUE(chooserOpened);
    EXPECT_EQ(window->document().game().orderList.lines(), expected);
    EXPECT_TRUE(inputPrompts().empty());
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QString());
}

TEST_F(PasteCommandTest, ALineThatCannotBeReadIsOfferedForEditingWithTheBestGuess) {
    questions.inputAnswers = {"ENG F lon - wal", ""};
    paste("Fleet lon to wal\rFleet edi to yor\rA lvp - yor", "optEngland");

    ASSERT_EQ(inputPrompts().size(), 2u);
    EXPECT_EQ(inputPrompts()[0], "Pasting poorly formatted order:\r   ENG Fleet lon to wal\r"
                                 "Best guess:\r   ENG F(lon)\r\r"
                                 "Edit the order and click OK, or Cancel.");
    // The edited line is read again; the cancelled one is skipped and reading goes on.
    EXPECT_EQ(window->document().game().orderList.lines(),
              (std::vector<std::string>{"ENG A(lvp) - yor", "ENG F(lon) - wal"}));
}

// The lines go through the order box: a skipped last line leaves its best guess there,
// the last line entered stays selected, and Delete right after removes it.
TEST_F(PasteCommandTest, TheOrderBoxKeepsTheBestGuessOfASkippedLastLine) {
    paste("A lon - yor\nA lvp - wal\nFleet edi to wal", "optEngland");
    EXPECT_EQ(inputPrompts().size(), 1u);
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QStringLiteral("ENG F(edi)"));
    auto* list = control<QListWidget>("lstOrders");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("ENG A(lvp) - wal"));
    control<QPushButton>("butOrderDelete")->click();
    EXPECT_EQ(window->document().game().orderList.lines(),
              std::vector<std::string>{"ENG A(lon) - yor"});
}

TEST_F(PasteCommandTest, TheChosenPowerPrefixesEveryLine) {
    paste("A rom - apu\nF nap - ION", "optItaly");
    EXPECT_EQ(window->document().game().orderList.lines(),
              (std::vector<std::string>{"ITA A(rom) - apu", "ITA F(nap) - ION"}));
}

TEST_F(PasteCommandTest, CancelInTheChooserOrAnEmptyClipboardPastesNothing) {
    paste("A lon - yor", nullptr);
    EXPECT_TRUE(chooserOpened);
    EXPECT_TRUE(window->document().game().orderList.empty());

    QGuiApplication::clipboard()->clear();
    control<QPushButton>("butPaste")->click(); // no chooser opens: nothing is waiting for it
    EXPECT_TRUE(window->document().game().orderList.empty());
    EXPECT_TRUE(questions.asked.empty());
}

} // namespace
} // namespace wem::test
