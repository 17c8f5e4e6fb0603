// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/StatusLine.h"

#include "map/MapPicture.h"
#include "map/PointerOutline.h"
#include "model/Lookups.h"
#include "orders/CountryDialog.h"
#include "orders/OrderExchange.h"
#include "support/MapMouse.h"
#include "support/PlayedAutumn.h"
#include "support/ScriptedFileChooser.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace wem::test {
namespace {

class StatusLineTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        mouse.emplace(*window);
    }

    std::string explanation() const { return window->statusLine()->explanation().toStdString(); }
    std::string place() const { return window->statusLine()->place().toStdString(); }
    void enter(const char* box, const char* button, const char* line) {
        PlayedAutumn(*window).enter(box, button, line);
    }
    void hover(QPoint at) { mouse->moveTo(at); }
    void leaveMap() {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->mapPicture(), &leave);
    }
    const QList<app::MapPicture::Outline>& pointerOutline() const {
        return window->mapPicture()->outlines(app::MapPicture::Overlay::Pointer);
    }

    std::optional<MapMouse> mouse;
};

// Enter on a line without its unit in brackets says so, with a line of the panel's form,
// and enters nothing; no box is shown.
TEST_F(StatusLineTest, ALineThatEnterCannotTakeIsExplained) {
    const struct {
        const char* stage;
        const char* box;
        const char* button;
        const char* example;
    } panels[] = {
        {"moves", "txtOrder", "butOrderOK", "ENG A(lon) - yor"},
        {"retreats", "txtRetreat", "butRetreatOK", "ENG A(lon) retreat yor"},
        {"adjustments", "txtAdjustment", "butAdjustmentOK", "ENG build A(lon)"},
    };
    for (const auto& p : panels) {
        setStage(p.stage);
        enter(p.box, p.button, "England army London to York");
        EXPECT_EQ(explanation(),
                  std::string("Not entered: a line needs its unit in brackets, for example ") +
                      p.example)
            << p.stage;
        EXPECT_EQ(control<QLineEdit>(p.box)->text(), QStringLiteral("England army London to York"));
    }
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(window->document().game().orderList.empty());
}

TEST_F(StatusLineTest, ImportAndPasteSayHowManyLinesTheySkippedAndWhichCameFirst) {
    ScriptedFileChooser chooser;
    window->findChild<app::OrderExchange*>(QStringLiteral("orderExchange"))
        ->setFileChooser(&chooser);
    chooser.answers.push_back(QString::fromStdString(folder.folder().write(
        "orders.txt", "England\r\nA(lon) - yor\r\n\r\nF edi - NTH\r\nA(lvp) hold\r\njunk\r\n")));
    control<QPushButton>("butImport")->click();
    EXPECT_EQ(explanation(), "Import entered 2 lines and skipped 2; the first skipped is line 4 "
                             "of the file: F edi - NTH");
    chooser.answers.push_back(
        QString::fromStdString(folder.folder().write("more.txt", "FRA A(par) - bur\r\n")));
    control<QPushButton>("butImport")->click();
    EXPECT_EQ(explanation(), "Import entered 1 line.");

    QGuiApplication::clipboard()->setText(QStringLiteral("A mar - spa\nok\nA par hold\n"));
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<app::CountryDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->findChild<QRadioButton*>(QStringLiteral("optFrance"))->setChecked(true);
        chooser->findChild<QPushButton*>(QStringLiteral("butOK"))->click();
    });
    control<QPushButton>("butPaste")->click();
    EXPECT_EQ(explanation(), "Paste entered 2 lines and skipped 1; the first skipped is line 2 "
                             "of the pasted text: ok");
}

// A press that gives the line or the drag nothing says why, at the place it hit.
TEST_F(StatusLineTest, AClickThatGivesNothingIsExplained) {
    mouse->click("boh");
    EXPECT_EQ(explanation(), "No unit in Bohemia — boh: click a unit to name it in the order.");
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QString());

    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    EXPECT_EQ(explanation(), "") << "a resolution ends what was explained";
    mouse->click("mun");
    EXPECT_EQ(explanation(), "No dislodged unit in Munich — mun: click a dislodged unit first.");
    autumn.resolveRetreat();
    mouse->click("gal");
    EXPECT_EQ(explanation(), "Nothing to adjust in Galicia — gal: no unit stands there to "
                             "disband, and it is no home centre owned by its own country to "
                             "build in.");
    action("mnuGameEditUnits")->trigger();
    mouse->press(mouse->unitPoint("sil"));
    mouse->release(mouse->unitPoint("sil"));
    EXPECT_EQ(explanation(), "No unit to drag in Silesia — sil; a right click there adds one.");
}

TEST_F(StatusLineTest, AFleetsDestinationOnACoastSaysWhichAndHowToPickTheOther) {
    Game& game = window->document().game();
    game.units[FindUnitAt(game, "bre")].location = "MAO"; // beside both coasts of Spain
    mouse->click("MAO");
    mouse->click("spa.n");
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QStringLiteral("FRA F(MAO) - spa.n "));
    EXPECT_EQ(explanation(), "The fleet goes to Spain (north coast) — spa.n. Of the coasts of "
                             "Spain (spa.n, spa.s) a click picks the nearer.");
}

// The panel of the stage starts empty whenever it is shown again (after editing units, for
// one): lines entered before are dropped, and that is said.
TEST_F(StatusLineTest, EnteredLinesThatAPanelDropsAreNamed) {
    setStage("retreats");
    enter("txtRetreat", "butRetreatOK", "FRA A(par) retreat bur");
    enter("txtRetreat", "butRetreatOK", "FRA A(mar) disband");
    action("mnuGameEditUnits")->trigger();
    action("mnuGameEnterRetreats")->trigger();
    EXPECT_TRUE(window->document().game().retreatList.empty());
    EXPECT_EQ(explanation(), "The 2 retreat lines entered before were dropped: the panel starts "
                             "empty when it is shown again.");
    setStage("adjustments");
    enter("txtAdjustment", "butAdjustmentOK", "FRA build A(par)");
    action("mnuGameEditProvinces")->trigger();
    action("mnuGameEnterAdjustments")->trigger();
    EXPECT_EQ(explanation(), "The adjustment line entered before was dropped: the panel starts "
                             "empty when it is shown again.");
}

TEST_F(StatusLineTest, ARefusedDropSaysWhy) {
    action("mnuGameEditUnits")->trigger();
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("ENG"));
    EXPECT_EQ(explanation(), "Not moved: an army cannot stand in English Channel — ENG.");
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("mar"));
    EXPECT_EQ(explanation(), "Not moved: another unit stands in Marseilles — mar.");
    EXPECT_EQ(
        window->document().game().units[FindUnitAt(window->document().game(), "par")].location,
        "par");
}

// While a press picks a place, the place a click would pick is named and outlined; the
// pointer leaving the map, or a mode that picks nothing, clears both.
TEST_F(StatusLineTest, ThePlaceUnderThePointerIsNamedAndOutlined) {
    hover(mouse->labelPoint("boh"));
    EXPECT_EQ(place(), "Bohemia — boh");
    ASSERT_EQ(pointerOutline().size(), 1);
    EXPECT_EQ(window->pointerOutline()->place(), FindProvince(window->document().game(), "boh"));
    leaveMap();
    EXPECT_EQ(place(), "");
    EXPECT_TRUE(pointerOutline().isEmpty());

    for (const char* mode : {"mnuGameEditUnits", "mnuGameEditProvinces"}) {
        action(mode)->trigger();
        hover(mouse->labelPoint("tyr"));
        EXPECT_EQ(place(), "Tyrolia — tyr") << mode;
        leaveMap();
    }
    action("mnuMapViewOnly")->trigger();
    hover(mouse->labelPoint("tyr"));
    EXPECT_EQ(place(), "");
    EXPECT_TRUE(pointerOutline().isEmpty());
}

// The outline shows what a click picks: once a fleet's destination is awaited, a coast.
TEST_F(StatusLineTest, ThePointersPlaceIsWhatTheAwaitedClickPicks) {
    folder.copyCommittedMap();
    window = startWindow();
    mouse.emplace(*window);
    hover(mouse->unitPoint("spa"));
    EXPECT_EQ(place(), "Spain — spa") << "a unit is awaited: the nearest record of Spain";
    mouse->click("bre");
    hover(mouse->unitPoint("spa"));
    EXPECT_EQ(place(), "Spain (north coast) — spa.n") << "a fleet's destination: a coast";
    hover(mouse->unitPoint("spa.s"));
    EXPECT_EQ(place(), "Spain (south coast) — spa.s");
    ASSERT_EQ(pointerOutline().size(), 1);
    EXPECT_TRUE(pointerOutline()[0].path.boundingRect().contains(
        QPointF(mouse->unitPoint("spa.n")) / window->mapPicture()->zoom()))
        << "the whole of Spain, with a ring at the coast";
    EXPECT_TRUE(window->mapDisplay()->image() == window->mapPicture()->image());
}

// What was explained is over once the next action succeeds: a line entered, a click that
// writes, a unit moved.
TEST_F(StatusLineTest, TheNextActionThatSucceedsClearsTheExplanation) {
    enter("txtOrder", "butOrderOK", "England army London to York");
    ASSERT_NE(explanation(), "");
    enter("txtOrder", "butOrderOK", "ENG A(lvp) - yor");
    EXPECT_EQ(explanation(), "") << "an entered line";
    mouse->click("boh");
    ASSERT_NE(explanation(), "");
    mouse->click("par");
    EXPECT_EQ(explanation(), "") << "a click that wrote the unit";
    mouse->click("par");
    ASSERT_NE(explanation(), "") << "its own province is no destination";
    mouse->doubleClick(mouse->unitPoint("par"));
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text(), QStringLiteral("FRA A(par) hold "));
    EXPECT_EQ(explanation(), "") << "the double click wrote the hold";
    action("mnuGameEditUnits")->trigger();
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("ENG"));
    ASSERT_NE(explanation(), "");
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("pic"));
    EXPECT_EQ(explanation(), "") << "a unit moved";
}

// A zoom with the keys moves the map under a pointer that stands still: the place named is
// the one under the pointer afterwards, as a move of the pointer there would name it.
TEST_F(StatusLineTest, ThePlaceFollowsAZoomMadeWithTheKeys) {
    QWidget* picture = window->mapPicture();
    const QPoint at = mouse->labelPoint("lvp");
    hover(at);
    ASSERT_EQ(place(), "Liverpool — lvp");
    QCursor::setPos(picture->mapToGlobal(at));
    QCoreApplication::processEvents();
    if (QCursor::pos() != picture->mapToGlobal(at)) {
        GTEST_SKIP() << "the platform does not place the pointer";
    }
    ASSERT_EQ(place(), "Liverpool — lvp");
    action("mnuMapZoomIn")->trigger();
    action("mnuMapZoomIn")->trigger();
    const std::string followed = place();
    EXPECT_NE(followed, "Liverpool — lvp");
    hover(picture->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(place(), followed);
}

TEST_F(StatusLineTest, AnExportSaysWhereItWrote) {
    ScriptedFileChooser chooser;
    window->findChild<app::OrderExchange*>(QStringLiteral("orderExchange"))
        ->setFileChooser(&chooser);
    const std::string path = folder.folder().file("orders.txt");
    chooser.answers.push_back(QString::fromStdString(path));
    control<QPushButton>("butExport")->click();
    EXPECT_EQ(explanation(), "Wrote the orders to " + path);
}

TEST_F(StatusLineTest, TheExplanationsAndThePlaceLeaveTheWindowItsWidth) {
    const int width = window->width();
    window->statusLine()->explain(QString(500, QLatin1Char('x')));
    window->statusLine()->showPlace(QString(200, QLatin1Char('y')));
    window->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->width(), width);
    const QLabel* zoom = control<QLabel>("lblZoom");
    const QLabel* pointer = control<QLabel>("lblPointerPlace");
    EXPECT_LE(pointer->geometry().right(), zoom->geometry().left()) << "side by side";
}

} // namespace
} // namespace wem::test
