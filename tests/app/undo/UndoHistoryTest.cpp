// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/UndoHistory.h"

#include "game/GameFile.h"
#include "game/NamesDialog.h"
#include "game/SeasonDialog.h"
#include "model/Lookups.h"
#include "orders/CountryDialog.h"
#include "orders/OrderExchange.h"
#include "status/StatusLine.h"
#include "support/ListClicks.h"
#include "support/MapMouse.h"
#include "support/ScriptedEditors.h"
#include "support/ScriptedFileChooser.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <optional>

namespace wem::test {
namespace {

using SaveChoice = Questions::SaveChoice;

std::vector<std::string> shownLines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list->count(); ++row) {
        lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

// What Undo must give back of a moment: the situation as a game file writes it, the
// entered lines and the lists that show them, the file, the map and the mode of the map.
struct Moment {
    std::string situation;
    std::vector<std::string> retreats;
    std::vector<std::string> adjustments;
    std::vector<std::vector<std::string>> listsShown; // of the panels shown
    QString fileName;
    bool saveEnabled = true;
    app::MapMode mode = app::MapMode::None;
    QImage map;
};

void expectSameMoment(const Moment& actual, const Moment& expected, const std::string& what) {
    EXPECT_EQ(actual.situation, expected.situation) << what;
    EXPECT_EQ(actual.retreats, expected.retreats) << what;
    EXPECT_EQ(actual.adjustments, expected.adjustments) << what;
    EXPECT_EQ(actual.listsShown, expected.listsShown) << what;
    EXPECT_EQ(actual.fileName, expected.fileName) << what;
    EXPECT_EQ(actual.saveEnabled, expected.saveEnabled) << what;
    EXPECT_EQ(actual.mode, expected.mode) << what;
    EXPECT_TRUE(actual.map == expected.map) << what << ": the map is drawn again";
}

// Game positions reached from the starting position, opened from a file so the history
// starts there.
void dislodgeParis(Game& game) {
    game.stage = "retreats";
    Unit& paris = game.units[FindUnitAt(game, "par")];
    paris.status = "dislodged";
    paris.dislodgedFrom = "bur";
}

void franceMayBuild(Game& game) {
    game.season = "Autumn";
    game.stage = "adjustments";
    game.units.removeAt(FindUnitAt(game, "mar"));
}

void seasonFinished(Game& game) {
    game.stage = "finished";
    game.gameText.append("  FRA A(par) hold");
}

class UndoHistoryTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        prepareWindow();
    }

    // A fresh window for each case of a table.
    void restart() {
        window.reset();
        window = startWindow();
        prepareWindow();
    }

    void prepareWindow() {
        editors = ScriptedEditors();
        window->setPositionEditors(&editors);
        window->findChild<app::OrderExchange*>(QStringLiteral("orderExchange"))
            ->setFileChooser(&orderFiles);
        mouse.emplace(*window);
    }

    Game& game() { return window->document().game(); }
    QUndoStack* stack() { return window->document().history()->stack(); }
    QAction* undo() { return action("mnuEditUndo"); }
    QAction* redo() { return action("mnuEditRedo"); }

    Moment moment() {
        Moment taken;
        const std::string path = folder.file(QStringLiteral("moment.wem")).toStdString();
        EXPECT_FALSE(WriteGameFile(game(), path).has_value());
        taken.situation = folder.folder().read("moment.wem");
        taken.retreats = game().retreatList.lines();
        taken.adjustments = game().adjustmentList.lines();
        for (const auto& [panel, list] :
             {std::pair{"fraOrders", "lstOrders"}, std::pair{"fraRetreats", "lstRetreats"},
              std::pair{"fraAdjustments", "lstAdjustments"}}) {
            if (control<QWidget>(panel)->isVisible()) {
                taken.listsShown.push_back(shownLines(control<QListWidget>(list)));
            }
        }
        taken.fileName = window->document().fileName();
        taken.saveEnabled = action("mnuFileSave")->isEnabled();
        taken.mode = window->stagePanels()->checkedMapMode();
        taken.map = window->mapDisplay()->image();
        return taken;
    }

    void openPosition(const std::function<void(Game&)>& change) {
        Game position = game();
        change(position);
        const QString path = folder.file(QStringLiteral("position.wem"));
        ASSERT_FALSE(WriteGameFile(position, path.toStdString()).has_value());
        files.openAnswer = app::OpenChoice{path, false};
        action("mnuFileOpen")->trigger();
    }

    void enter(const char* box, const char* button, const char* line) {
        control<QLineEdit>(box)->setText(QLatin1String(line));
        control<QPushButton>(button)->click();
    }
    void enterOrder(const char* line) { enter("txtOrder", "butOrderOK", line); }
    void enterRetreat() { enter("txtRetreat", "butRetreatOK", "FRA A(par) retreat pic"); }
    void enterBuild() { enter("txtAdjustment", "butAdjustmentOK", "FRA build A(mar)"); }
    void deleteFirstLine(const char* list, const char* button) {
        clickLine(control<QListWidget>(list), 0);
        control<QPushButton>(button)->click();
    }
    void click(const char* button) { control<QPushButton>(button)->click(); }

    // Answers the modal dialog the next command shows.
    template <class Dialog> static void whenShown(std::function<void(Dialog&)> answer) {
        QTimer::singleShot(0, [answer = std::move(answer)] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
    }
    template <class T> static T* child(QWidget& parent, const char* name) {
        return parent.findChild<T*>(QLatin1String(name));
    }

    ScriptedEditors editors;
    ScriptedFileChooser orderFiles;
    std::optional<MapMouse> mouse;
};

TEST_F(UndoHistoryTest, EveryKindOfStepIsUndoneAndRedoneExactly) {
    struct StepCase {
        const char* step; // the step's name in the Undo and Redo items
        std::function<void()> before;
        std::function<void()> change;
    };
    const auto editUnits = [this] { action("mnuGameEditUnits")->trigger(); };
    const auto retreatEntered = [this] {
        openPosition(dislodgeParis);
        enterRetreat();
    };
    const auto buildEntered = [this] {
        openPosition(franceMayBuild);
        enterBuild();
    };
    const auto rightClick = [this](const char* abbrev) {
        mouse->click(mouse->unitPoint(abbrev), Qt::RightButton);
    };
    const StepCase cases[] = {
        {"Enter order", [] {}, [this] { enterOrder("FRA A(par) - bur"); }},
        {"Delete order",
         [this] {
             enterOrder("FRA A(par) - bur");
             enterOrder("ENG F(lon) - nth");
         },
         [this] { deleteFirstLine("lstOrders", "butOrderDelete"); }},
        {"Import",
         [this] {
             folder.folder().write("orders.txt", "England\r\nA(lvp) - yor\r\nF(lon) - nth\r\n");
             orderFiles.answers = {folder.file(QStringLiteral("orders.txt"))};
         },
         [this] { click("butImport"); }},
        {"Paste",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("A lon - yor\nF edi - nth")); },
         [this] {
             whenShown<app::CountryDialog>([](app::CountryDialog& chooser) {
                 child<QRadioButton>(chooser, "optEngland")->setChecked(true);
                 child<QPushButton>(chooser, "butOK")->click();
             });
             click("butPaste");
         }},
        {"Resolve", [this] { enterOrder("FRA A(par) - bur"); },
         [this] { click("butOrdersResolve"); }},
        {"Enter retreat", [this] { openPosition(dislodgeParis); }, [this] { enterRetreat(); }},
        {"Delete retreat", retreatEntered,
         [this] { deleteFirstLine("lstRetreats", "butRetreatDelete"); }},
        {"Resolve retreats", retreatEntered, [this] { click("butRetreatsResolve"); }},
        {"Enter retreats", retreatEntered, [this] { action("mnuGameEnterRetreats")->trigger(); }},
        {"Enter adjustment", [this] { openPosition(franceMayBuild); }, [this] { enterBuild(); }},
        {"Delete adjustment", buildEntered,
         [this] { deleteFirstLine("lstAdjustments", "butAdjustmentsDelete"); }},
        {"Resolve adjustments", buildEntered, [this] { click("butAdjustmentsResolve"); }},
        {"Next season", [this] { openPosition(seasonFinished); },
         [this] { click("butNextSeason"); }},
        {"Edit season", [] {},
         [this] {
             whenShown<app::SeasonDialog>([](app::SeasonDialog& dialog) {
                 dialog.seasonList()->setCurrentIndex(1);
                 dialog.yearBox()->setText(QStringLiteral("1905"));
                 dialog.stageList()->setCurrentIndex(3);
                 child<QPushButton>(dialog, "butOK")->click();
             });
             action("mnuGameEditSeason")->trigger();
         }},
        {"Edit title", [this] { questions.inputAnswers = {"Northern Front"}; },
         [this] { action("mnuGameEditTitle")->trigger(); }},
        {"Edit names", [] {},
         [this] {
             whenShown<app::NamesDialog>([](app::NamesDialog& dialog) {
                 child<QLineEdit>(dialog, "txtName1")->setText(QStringLiteral("Anna"));
                 child<QPushButton>(dialog, "butOK")->click();
             });
             action("mnuGameEditNames")->trigger();
         }},
        {"move of A(par)", editUnits,
         [this] { mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("pic")); }},
        {"edit of F(bre)",
         [&] {
             editUnits();
             editors.unitChoice = [](Unit& unit) { unit.status = "dislodged"; };
         },
         [&] { rightClick("bre"); }},
        {"new unit A(pic)",
         [&] {
             editUnits();
             editors.unitChoice = [](Unit& unit) {
                 unit.country = "FRA";
                 unit.type = "A";
             };
         },
         [&] { rightClick("pic"); }},
        {"removal of A(par)",
         [&] {
             editUnits();
             editors.unitChoice = [](Unit& unit) { unit.type = ""; };
         },
         [&] { rightClick("par"); }},
        {"edit of par",
         [this] {
             action("mnuGameEditProvinces")->trigger();
             editors.provinceChoice = [](Province& province) { province.owner = ""; };
         },
         [this] { mouse->click("par"); }},
        {"New", retreatEntered, [this] { action("mnuFileNew")->trigger(); }},
        {"Blank", [this] { enterOrder("FRA A(par) - bur"); },
         [this] { action("mnuFileBlank")->trigger(); }},
    };
    for (const StepCase& c : cases) {
        const std::string step = c.step;
        restart();
        c.before();
        const int steps = stack()->index();
        const Moment before = moment();
        c.change();
        const Moment after = moment();
        ASSERT_EQ(stack()->index(), steps + 1) << step << ": one step";
        EXPECT_EQ(undo()->text().toStdString(), "&Undo " + step);
        EXPECT_FALSE(after.situation == before.situation && after.retreats == before.retreats &&
                     after.adjustments == before.adjustments && after.fileName == before.fileName)
            << step << ": the step changed something";

        // Lines a panel holds come back with the moment: nothing is told as dropped.
        window->statusLine()->explain({});
        undo()->trigger();
        expectSameMoment(moment(), before, step + " undone");
        EXPECT_EQ(window->statusLine()->explanation().toStdString(), "") << step << " undone";
        EXPECT_EQ(redo()->text().toStdString(), "&Redo " + step);
        redo()->trigger();
        expectSameMoment(moment(), after, step + " redone");
        EXPECT_EQ(window->statusLine()->explanation().toStdString(), "") << step << " redone";
    }
}

TEST_F(UndoHistoryTest, AResolveUndoneAndRedoneSavesTheSameFile) {
    files.saveAnswer = folder.file(QStringLiteral("before.wem"));
    enterOrder("FRA A(par) - bur");
    enterOrder("GER A(mun) - bur");
    action("mnuFileSaveAs")->trigger();
    click("butOrdersResolve");
    files.saveAnswer = folder.file(QStringLiteral("resolved.wem"));
    action("mnuFileSaveAs")->trigger();

    undo()->trigger();
    EXPECT_EQ(game().stage, "moves");
    files.saveAnswer = folder.file(QStringLiteral("undone.wem"));
    action("mnuFileSaveAs")->trigger();
    redo()->trigger();
    files.saveAnswer = folder.file(QStringLiteral("redone.wem"));
    action("mnuFileSaveAs")->trigger();

    EXPECT_EQ(folder.folder().read("undone.wem"), folder.folder().read("before.wem"));
    EXPECT_EQ(folder.folder().read("redone.wem"), folder.folder().read("resolved.wem"));
    EXPECT_NE(folder.folder().read("redone.wem"), folder.folder().read("before.wem"));
}

// Enough steps of every kind that nothing of the opened file is left, all taken back.
TEST_F(UndoHistoryTest, ManyMixedStepsUndoneToTheStartGiveTheOpenedFile) {
    openPosition([](Game& game) { game.orderList.add("ENG F(lon) - nth"); });
    const Moment opened = moment();
    for (int n = 0; n < 60; ++n) {
        enterOrder(n % 2 == 0 ? "FRA A(par) - bur" : "FRA A(par) - pic");
    }
    action("mnuGameEditUnits")->trigger();
    mouse->drag(mouse->unitPoint("mun"), mouse->unitPoint("boh"));
    action("mnuGameEnterOrders")->trigger();
    enterOrder("GER A(boh) - vie");
    click("butOrdersResolve");
    click("butNextSeason");
    enterOrder("ITA A(ven) - tyr");
    deleteFirstLine("lstOrders", "butOrderDelete");
    questions.inputAnswers = {"Southern Front"};
    action("mnuGameEditTitle")->trigger();
    action("mnuFileBlank")->trigger();
    EXPECT_GT(stack()->count(), 60);

    while (stack()->canUndo()) {
        undo()->trigger();
    }
    expectSameMoment(moment(), opened, "every step undone");
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), QStringLiteral("&Undo"));
}

TEST_F(UndoHistoryTest, AHundredStepsAreKept) {
    const Moment started = moment();
    for (int n = 0; n < 100; ++n) {
        enterOrder(n % 2 == 0 ? "FRA A(par) - bur" : "FRA A(par) - pic");
    }
    EXPECT_EQ(stack()->count(), 100);
    for (int n = 0; n < 100; ++n) {
        undo()->trigger();
    }
    expectSameMoment(moment(), started, "a hundred steps undone");
}

TEST_F(UndoHistoryTest, NothingChangedIsNoStep) {
    enterOrder("FRA A(par) - bur");
    const int steps = stack()->count();
    // A resolution stopped by No, a line without ")", a cancelled dialog, a mode change.
    enterOrder("FRA A(par) - gibberish");
    questions.defaultYes = false;
    click("butOrdersResolve");
    EXPECT_EQ(game().stage, "moves") << "No stopped the resolution";
    enterOrder("FRA A par");
    action("mnuGameEditTitle")->trigger();
    action("mnuGameEditUnits")->trigger();
    editors.unitChoice = [](Unit&) {};
    mouse->click(mouse->unitPoint("bre"), Qt::RightButton);
    action("mnuGameEnterOrders")->trigger();
    EXPECT_EQ(stack()->count(), steps + 1) << "only the second order line";
    EXPECT_EQ(undo()->text(), QStringLiteral("&Undo Enter order"));
}

TEST_F(UndoHistoryTest, OpenClearsTheHistory) {
    enterOrder("FRA A(par) - bur");
    openPosition(seasonFinished);
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_FALSE(redo()->isEnabled());
}

TEST_F(UndoHistoryTest, UndoingBackToTheSavedSituationCountsAsSaved) {
    const auto saveQuestions = [this] {
        return std::count_if(questions.asked.begin(), questions.asked.end(),
                             [](const auto& asked) { return asked.kind == "save"; });
    };
    openPosition([](Game& game) { game.title = "Saved game"; });
    const QString path = window->document().fileName();
    enterOrder("FRA A(par) - bur");
    action("mnuFileSave")->trigger();
    enterOrder("GER A(mun) - bur");
    undo()->trigger();
    EXPECT_TRUE(stack()->isClean());
    action("mnuFileNew")->trigger();
    EXPECT_EQ(saveQuestions(), 0) << "the situation is the saved one";

    undo()->trigger();
    EXPECT_EQ(window->document().fileName(), path) << "Undo New gives the file name back";
    EXPECT_TRUE(stack()->isClean());
    undo()->trigger();
    questions.saveAnswers = {SaveChoice::Cancel};
    action("mnuFileNew")->trigger();
    EXPECT_EQ(saveQuestions(), 1) << "the file holds the situation after the order";
    EXPECT_EQ(window->document().fileName(), path) << "Undo does not take back a save";
}

TEST_F(UndoHistoryTest, AnUndoInAnEditingModeStaysInIt) {
    action("mnuGameEditUnits")->trigger();
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("pic"));
    EXPECT_EQ(game().units[FindUnitAt(game(), "pic")].country, "FRA");
    undo()->trigger();
    EXPECT_NE(FindUnitAt(game(), "par"), 0) << "the unit is back";
    EXPECT_EQ(FindUnitAt(game(), "pic"), 0);
    EXPECT_EQ(window->stagePanels()->checkedMapMode(), app::MapMode::EditUnits);
}

// The keys reach the window's Undo unless the box has typing of its own to take back.
TEST_F(UndoHistoryTest, TheUndoKeysInAnEmptiedBoxGoToTheWindow) {
    auto* box = control<QLineEdit>("txtOrder");
    const auto overridden = [box](QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QKeyEvent event(QEvent::ShortcutOverride, combination.key(),
                        combination.keyboardModifiers());
        event.ignore();
        QCoreApplication::sendEvent(box, &event);
        return event.isAccepted();
    };
    enterOrder("FRA A(par) - bur");
    EXPECT_FALSE(overridden(QKeySequence::Undo));
    EXPECT_FALSE(overridden(QKeySequence::Redo));
    box->insert(QStringLiteral("ENG"));
    EXPECT_TRUE(overridden(QKeySequence::Undo)) << "the box takes back its typing first";
    box->undo();
    EXPECT_TRUE(overridden(QKeySequence::Redo));
}

} // namespace
} // namespace wem::test
