// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"
#include "status/StatusLine.h"
#include "support/PlayedAutumn.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

namespace wem::test {
namespace {

using SaveChoice = Questions::SaveChoice;

// A new game whose situation the test changes before a command would replace it.
class UnsavedWorkTest : public WindowFixture {
protected:
    int saveQuestions() const {
        return static_cast<int>(
            std::count_if(questions.asked.begin(), questions.asked.end(),
                          [](const auto& asked) { return asked.kind == "save"; }));
    }

    // An order line entered in the order panel: work the game file would keep.
    void enterAnOrder() {
        control<QLineEdit>("txtOrder")->setText(QStringLiteral("FRA A(par) - bur"));
        control<QPushButton>("butOrderOK")->click();
    }
    bool orderKept() const { return window->document().game().orderList.count() == 1; }

    QString saveAs(const char* name) {
        files.saveAnswer = folder.file(QLatin1String(name));
        action("mnuFileSaveAs")->trigger();
        return folder.file(QLatin1String(name));
    }
};

TEST_F(UnsavedWorkTest, NothingIsAskedWhileTheSituationIsAsOpenedOrSaved) {
    action("mnuFileNew")->trigger();
    action("mnuFileBlank")->trigger();
    enterAnOrder();
    const QString path = saveAs("saved.wem");
    files.openAnswer = app::OpenChoice{path, false};
    action("mnuFileOpen")->trigger();
    window->close();
    EXPECT_EQ(saveQuestions(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UnsavedWorkTest, EveryCommandThatReplacesTheSituationAsksFirst) {
    for (const char* command : {"mnuFileNew", "mnuFileBlank", "mnuFileOpen", "mnuFileExit"}) {
        enterAnOrder();
        questions.saveAnswers = {SaveChoice::Cancel};
        const int asked = saveQuestions();
        action(command)->trigger();
        EXPECT_EQ(saveQuestions(), asked + 1) << command;
        EXPECT_TRUE(orderKept()) << command << ": Cancel keeps the work";
        EXPECT_TRUE(window->isVisible()) << command;
        EXPECT_EQ(files.opened, 0) << command << ": Open asks before its dialog";
        window->document().game().orderList.clear();
    }
}

TEST_F(UnsavedWorkTest, DiscardGoesOnWithTheCommand) {
    enterAnOrder();
    window->document().game().units.removeAt(1);
    questions.saveAnswers = {SaveChoice::Discard};
    action("mnuFileNew")->trigger();
    EXPECT_FALSE(orderKept());
    EXPECT_EQ(window->document().game().units.count(), 22);
}

TEST_F(UnsavedWorkTest, SaveWritesTheGameFirstOrCancelsWhenNoFileIsChosen) {
    enterAnOrder();
    questions.saveAnswers = {SaveChoice::Save};
    files.saveAnswer.reset(); // the Save As dialog of a game without a name is cancelled
    action("mnuFileNew")->trigger();
    EXPECT_EQ(files.saved, 1);
    EXPECT_TRUE(orderKept()) << "not saved, so not replaced";

    questions.saveAnswers = {SaveChoice::Save};
    files.saveAnswer = folder.file(QStringLiteral("first.wem"));
    action("mnuFileNew")->trigger();
    EXPECT_FALSE(orderKept());
    const std::string saved = folder.folder().read("first.wem");
    EXPECT_NE(saved.find("\"FRA A(par) - bur\""), std::string::npos);

    // A game with a name is saved to it without a dialog.
    enterAnOrder();
    saveAs("named.wem");
    window->document().game().title = "Renamed";
    questions.saveAnswers = {SaveChoice::Save};
    action("mnuFileBlank")->trigger();
    EXPECT_EQ(files.saved, 3);
    EXPECT_NE(folder.folder().read("named.wem").find("\"Renamed\""), std::string::npos);
    EXPECT_EQ(window->document().game().units.count(), 0) << "Blank went on";
}

TEST_F(UnsavedWorkTest, ClosingTheWindowAsksAndCancelKeepsItOpen) {
    enterAnOrder();
    questions.saveAnswers = {SaveChoice::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(window->settingsFilePath().toStdString()));

    questions.saveAnswers = {SaveChoice::Discard};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(saveQuestions(), 2);
}

// No game file keeps entered retreat or adjustment lines: they are unsaved work even after a
// save, the question says they are lost even if saved, and a save says it went without them.
TEST_F(UnsavedWorkTest, EnteredRetreatAndAdjustmentLinesAreUnsavedWorkNoSaveKeeps) {
    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    saveAs("retreats.wem");
    autumn.enter("txtRetreat", "butRetreatOK", "FRA A(bur) retreat pic");
    ASSERT_EQ(window->document().game().retreatList.count(), 1);

    saveAs("retreats.wem");
    EXPECT_EQ(window->statusLine()->explanation().toStdString(),
              "Saved without the retreat line you entered: a game file keeps retreats and "
              "adjustments only once they are resolved.");
    EXPECT_EQ(folder.folder().read("retreats.wem").find("retreat pic"), std::string::npos);

    questions.saveAnswers = {SaveChoice::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(saveQuestions(), 1);
    EXPECT_EQ(questions.asked.back().text,
              "The retreat line you entered is not resolved yet. A game file keeps retreats and "
              "adjustments only once they are resolved, so it is lost even if you save now.\r"
              "Do you want to save it first?");

    autumn.click("butRetreatsResolve");
    autumn.enter("txtAdjustment", "butAdjustmentOK", "RUS disband A(mos)");
    autumn.enter("txtAdjustment", "butAdjustmentOK", "TUR disband A(smy)");
    questions.saveAnswers = {SaveChoice::Cancel};
    action("mnuFileNew")->trigger();
    EXPECT_EQ(questions.asked.back().text,
              "The game situation has changed since it was last opened or saved.\r"
              "The 2 adjustment lines you entered are not resolved yet. A game file keeps "
              "retreats and adjustments only once they are resolved, so they are lost even if "
              "you save now.\rDo you want to save it first?");
    EXPECT_EQ(window->document().game().adjustmentList.count(), 2) << "Cancel keeps them";

    autumn.click("butAdjustmentsResolve");
    saveAs("finished.wem");
    window->close();
    EXPECT_FALSE(window->isVisible()) << "resolved and saved: nothing to ask";
    EXPECT_EQ(saveQuestions(), 2);
}

} // namespace
} // namespace wem::test
