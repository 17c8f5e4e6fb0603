// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"
#include "results/ResultsModel.h"
#include "results/ResultsPane.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace wem::test {
namespace {

class RulesMenuTest : public WindowFixture {
protected:
    void SetUp() override {
        QSettings().remove(QStringLiteral("Game/rules"));
        WindowFixture::SetUp();
    }

    QString rulesShown() { return control<QLabel>("lblRules")->text(); }

    // The lines the window's Results pane marks, without their blanks.
    static std::vector<std::string> markedLines(app::MainWindow& w) {
        const app::ResultsModel& model = w.resultsPane()->model();
        std::vector<std::string> marked;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.data(index, app::ResultsModel::MarkColourRole).isValid()) {
                marked.push_back(
                    model.data(index, Qt::DisplayRole).toString().trimmed().toStdString());
            }
        }
        return marked;
    }

    // The DATC's kidnapped army: England's army in Norway swaps with Russia's fleet in
    // Sweden by a German convoy England never asked for. The WEM rules let the convoy carry
    // it; the standard rules see no convoy intent, so the swap without a convoy bounces.
    std::string armyAfterTheKidnapping() {
        Game& game = window->document().game();
        game.units[FindUnitAt(game, "lvp")].location = "nwy";
        game.units[FindUnitAt(game, "stp")].location = "swe";
        game.units[FindUnitAt(game, "kie")].location = "SKA";
        window->stagePanels()->RefreshPanels();
        auto* box = control<QLineEdit>("txtOrder");
        for (const char* line :
             {"ENG A(nwy) - swe", "RUS F(swe) - nwy", "GER F(SKA) C ENG A(nwy) - swe"}) {
            box->setText(QLatin1String(line));
            control<QPushButton>("butOrderOK")->click();
        }
        questions.dialogAnswers = {"Yes to all"};
        control<QPushButton>("butOrdersResolve")->click();
        EXPECT_EQ(game.stage, "finished");
        const int army =
            FindUnitAt(game, "swe") != 0 && game.units[FindUnitAt(game, "swe")].type == "A"
                ? FindUnitAt(game, "swe")
                : FindUnitAt(game, "nwy");
        return game.units[army].location;
    }
};

TEST_F(RulesMenuTest, TheWemRulesUnlessTheStandardRulesAreChosen) {
    EXPECT_TRUE(action("mnuGameRulesWem")->isChecked());
    EXPECT_EQ(rulesShown(), "WEM rules");
    EXPECT_EQ(armyAfterTheKidnapping(), "swe");
}

TEST_F(RulesMenuTest, TheChosenRulesResolveAndAreKeptForTheNextStart) {
    action("mnuGameRulesStandard")->trigger();
    EXPECT_EQ(rulesShown(), "Standard rules (DATC)");
    EXPECT_EQ(armyAfterTheKidnapping(), "nwy");

    auto second = startWindow();
    EXPECT_TRUE(action(*second, "mnuGameRulesStandard")->isChecked());
    EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("lblRules"))->text(),
              "Standard rules (DATC)");
}

// The Results pane marks the orders the other rules decide differently, with both
// outcomes, and only those.
TEST_F(RulesMenuTest, ThePaneMarksTheOrdersTheOtherRulesDecideDifferently) {
    armyAfterTheKidnapping();
    const app::ResultsModel& model = window->resultsPane()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (model.data(index, app::ResultsModel::MarkColourRole).isValid()) {
            const QString tip = model.data(index, Qt::ToolTipRole).toString();
            EXPECT_TRUE(tip.contains(QStringLiteral("WEM rules: moves")) &&
                        tip.contains(QStringLiteral("Standard rules (DATC): fails")))
                << tip.toStdString();
        }
    }
    EXPECT_EQ(markedLines(*window), (std::vector<std::string>{"A(nwy) - swe", "F(swe) - nwy"}));
}

// A game file keeps no marks: an opened game, or one Undo gives back, is compared again
// from the start its game text shows, and the legend names the rules that decided it,
// whichever rules are in force now.
TEST_F(RulesMenuTest, TheMarksComeBackForAGameOpenedOrUndoneTo) {
    action("mnuGameRulesStandard")->trigger();
    armyAfterTheKidnapping();
    const std::vector<std::string> marked = markedLines(*window);
    ASSERT_EQ(marked, (std::vector<std::string>{"[ A(nwy) - swe ]", "[ F(swe) - nwy ]"}));
    const QString saved = folder.file(QStringLiteral("kidnapping.wem"));
    ASSERT_TRUE(window->document().saveTo(saved));

    auto second = startWindow();
    action(*second, "mnuGameRulesWem")->trigger();
    ASSERT_TRUE(second->document().open(saved));
    EXPECT_EQ(markedLines(*second), marked);
    const QLabel* legend = second->resultsPane()->legend();
    EXPECT_FALSE(legend->isHidden());
    EXPECT_TRUE(legend->text().contains(QStringLiteral(
        "The Standard rules (DATC) decided this season; the WEM rules would decide")))
        << legend->text().toStdString();

    action(*second, "mnuFileNew")->trigger();
    EXPECT_TRUE(markedLines(*second).empty());
    EXPECT_TRUE(legend->isHidden());
    action(*second, "mnuEditUndo")->trigger();
    EXPECT_EQ(markedLines(*second), marked);
    EXPECT_FALSE(legend->isHidden());
}

// While marks are shown a line above the results says what they mean and which rules
// decided the season; the next season has no marks and no legend.
TEST_F(RulesMenuTest, ALegendTellsWhatTheMarksMeanWhileTheyAreShown) {
    const QLabel* legend = window->resultsPane()->legend();
    EXPECT_TRUE(legend->isHidden());
    action("mnuGameRulesStandard")->trigger();
    armyAfterTheKidnapping();
    EXPECT_FALSE(legend->isHidden());
    EXPECT_TRUE(legend->text().contains(
        QStringLiteral("The Standard rules (DATC) decided this season; the WEM rules would "
                       "decide the marked orders differently.")))
        << legend->text().toStdString();
    control<QPushButton>("butNextSeason")->click();
    EXPECT_TRUE(legend->isHidden());
}

} // namespace
} // namespace wem::test
