// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CountryDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

// Runs `answer` on the chooser once it is open, then returns what choose() gave.
std::string chooseWith(const std::function<void(CountryDialog&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<CountryDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
    return CountryDialog::choose(nullptr);
}

void click(CountryDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

TEST(CountryDialogTest, OpensWithEnglandChosenUnderItsCaption) {
    const std::string chosen = chooseWith([](CountryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Country to Paste Orders"));
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("optEngland"))->isChecked());
        click(dialog, "butOK");
    });
    EXPECT_EQ(chosen, "ENG ");
}

TEST(CountryDialogTest, EachOptionGivesItsAbbreviationAndABlank) {
    const std::pair<const char*, const char*> options[] = {
        {"optFrance", "FRA "}, {"optGermany", "GER "},        {"optRussia", "RUS "},
        {"optTurkey", "TUR "}, {"optAustriaHungary", "AUS "}, {"optItaly", "ITA "}};
    for (const auto& [option, expected] : options) {
        const std::string chosen = chooseWith([option = option](CountryDialog& dialog) {
            dialog.findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
            click(dialog, "butOK");
        });
        EXPECT_EQ(chosen, expected) << option;
    }
}

TEST(CountryDialogTest, CancelGivesCancel) {
    EXPECT_EQ(chooseWith([](CountryDialog& dialog) { click(dialog, "butCancel"); }), "CANCEL");
}

} // namespace
} // namespace wem::app
