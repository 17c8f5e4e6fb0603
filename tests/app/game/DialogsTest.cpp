// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ConfirmDialog.h"
#include "game/NamesDialog.h"
#include "game/SeasonDialog.h"
#include "model/Countries.h"
#include "support/ScriptedQuestions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

Game gameWithCountries() {
    Game game;
    LoadCountries(game);
    return game;
}

TEST(SeasonDialogTest, OpensOnTheSituationAndOkSetsSeasonYearAndStage) {
    Game game;
    game.season = "Autumn";
    game.year = 1903;
    game.stage = "retreats";
    SeasonDialog dialog(game, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("WEM v5.5 Season"));
    EXPECT_EQ(dialog.seasonList()->currentText(), QStringLiteral("Autumn"));
    EXPECT_EQ(dialog.yearBox()->text(), QStringLiteral("1903"));
    EXPECT_EQ(dialog.stageList()->currentText(), QStringLiteral("Before retreats"));

    dialog.seasonList()->setCurrentIndex(0);
    dialog.yearBox()->setText(QStringLiteral("1907.9 or so"));
    dialog.stageList()->setCurrentIndex(3);
    dialog.findChild<QPushButton*>(QStringLiteral("butOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(game.season, "Spring");
    EXPECT_EQ(game.year, 1907);
    EXPECT_EQ(game.stage, "finished");
}

TEST(SeasonDialogTest, CancelChangesNothingAndAnUnknownStageSelectsNothing) {
    Game game;
    game.stage = "odd";
    SeasonDialog dialog(game, nullptr);
    EXPECT_EQ(dialog.stageList()->currentIndex(), -1);
    dialog.yearBox()->setText(QStringLiteral("x"));
    dialog.findChild<QPushButton*>(QStringLiteral("butCancel"))->click();
    EXPECT_EQ(game.year, 1901);
    EXPECT_EQ(game.stage, "odd");
}

TEST(NamesDialogTest, OkStoresTheNamesAsTypedAndCancelKeepsThem) {
    Game game = gameWithCountries();
    game.countries[1].player = "Anna";
    test::ScriptedQuestions questions;
    {
        NamesDialog dialog(game, questions, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("WEM v5.5 Player Names"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblName6"))->text(),
                  QStringLiteral("Austria-Hungary"));
        EXPECT_EQ(dialog.nameBox(1)->text(), QStringLiteral("Anna"));
        dialog.nameBox(1)->clear();
        dialog.nameBox(7)->setText(QStringLiteral("  Bruno "));
        dialog.butOK_Click();
    }
    EXPECT_EQ(game.countries[1].player, "");
    EXPECT_EQ(game.countries[7].player, "  Bruno ");

    NamesDialog dialog(game, questions, nullptr);
    dialog.nameBox(2)->setText(QStringLiteral("Carl"));
    dialog.reject();
    EXPECT_EQ(game.countries[2].player, "");
    EXPECT_TRUE(questions.asked.empty());
}

TEST(NamesDialogTest, ANameTheGameFileCannotKeepIsRefusedBeforeAnythingChanges) {
    Game game = gameWithCountries();
    test::ScriptedQuestions questions;
    NamesDialog dialog(game, questions, nullptr);
    dialog.nameBox(1)->setText(QStringLiteral("Dora"));
    dialog.nameBox(3)->setText(QStringLiteral("\"Ed\""));
    dialog.butOK_Click();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(game.countries[1].player, "");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(ConfirmDialogTest, EachButtonGivesItsAnswerAndClosingKeepsTheQuestion) {
    const QString question = QStringLiteral("Warning: ENG A(lon) unordered.\rContinue?");
    for (const auto& [button, answer] : {std::pair{"butYes", "Yes"}, std::pair{"butNo", "No"},
                                         std::pair{"butYesToAll", "Yes to all"}}) {
        ConfirmDialog dialog(question);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("WEM v5.5"));
        dialog.findChild<QPushButton*>(QLatin1String(button))->click();
        EXPECT_EQ(dialog.dialogText(), QLatin1String(answer));
    }
    ConfirmDialog closed(question);
    QTimer::singleShot(0, &closed, &QDialog::close);
    closed.exec();
    EXPECT_EQ(closed.dialogText(), question);
    EXPECT_EQ(closed.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
              QStringLiteral("Warning: ENG A(lon) unordered.\nContinue?"));
}

} // namespace
} // namespace wem::app
