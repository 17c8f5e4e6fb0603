// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrdersPanel.h"

#include "status/StatusLine.h"
#include "support/ListClicks.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace wem::test {
namespace {

// The order panel of a new game (Spring 1901, the starting position), driven by real
// clicks on the map and on its buttons.
class OrdersPanelTest : public WindowFixture {
protected:
    QLineEdit* box() const { return control<QLineEdit>("txtOrder"); }
    QListWidget* list() const { return control<QListWidget>("lstOrders"); }
    std::string boxText() const { return box()->text().toStdString(); }
    void press(const char* button) { control<QPushButton>(button)->click(); }

    void typeAndEnter(const QString& line) {
        box()->setText(line);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box(), &enter);
    }

    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines;
        for (int row = 0; row < list()->count(); ++row) {
            lines.push_back(list()->item(row)->text().toStdString());
        }
        return lines;
    }

    void moveUnit(const char* from, const char* to) {
        window->document().game().units[FindUnitAt(window->document().game(), from)].location = to;
    }

    void SetUp() override {
        WindowFixture::SetUp();
        mouse.emplace(*window);
    }

    std::optional<MapMouse> mouse;
};

struct Click {
    const char* abbrev;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(OrdersPanelTest, ClicksBuildTheOrderOfTheTypicalSequences) {
    moveUnit("lon", "NTH"); // a fleet at sea to convoy with
    moveUnit("ank", "BLA"); // one that reaches one coast of Bulgaria
    moveUnit("vie", "ser"); // an army beside Bulgaria
    struct Case {
        std::vector<Click> clicks;
        const char* expected;
    };
    const Case cases[] = {
        {{{"par"}, {"bur"}}, "FRA A(par) - bur "},
        {{{"mar", Qt::ShiftModifier}, {"par"}, {"bur"}}, "FRA A(mar) S A(par) - bur "},
        {{{"mar", Qt::ShiftModifier}, {"par"}, {"par"}}, "FRA A(mar) S A(par) "},
        {{{"mar", Qt::ShiftModifier}, {"mun"}, {"bur"}}, "FRA A(mar) S GER A(mun) - bur "},
        {{{"NTH", Qt::ControlModifier}, {"lvp"}, {"yor"}}, "ENG F(NTH) C A(lvp) - yor "},
        {{{"mar", Qt::ShiftModifier | Qt::ControlModifier}}, "FRA A(mar) S C "},
        // After a finished move a unit starts its order, another place replaces the
        // destination.
        {{{"par"}, {"bur"}, {"mar"}}, "FRA A(mar) "},
        {{{"par"}, {"bur"}, {"gas"}}, "FRA A(par) - gas "},
        // What the unit can never do writes nothing.
        {{{"par"}, {"MAO"}}, "FRA A(par) "},
        {{{"bre"}, {"spa.s"}}, "FRA F(bre) "},
        {{{"bre", Qt::ControlModifier}}, ""},
        // No place of the unit's own province is a destination, another coast included.
        {{{"par"}, {"par"}}, "FRA A(par) "},
        {{{"stp.s"}, {"stp.n"}}, "RUS F(stp.s) "},
        // An army's destination is the province wherever the click, a fleet's a coast it
        // can reach.
        {{{"ser"}, {"bul.e"}}, "AUS A(ser) - bul "},
        {{{"ser"}, {"bul.s"}}, "AUS A(ser) - bul "},
        {{{"BLA", Qt::ShiftModifier}, {"ser"}, {"bul.e"}}, "TUR F(BLA) S AUS A(ser) - bul "},
        {{{"bud", Qt::ShiftModifier}, {"ser"}, {"bul.e"}}, "AUS A(bud) S A(ser) "},
        {{{"BLA"}, {"bul.s"}}, "TUR F(BLA) - bul.e "},
        // While a unit is expected, a province without one does nothing.
        {{{"gas"}}, ""},
        {{{"gas"}, {"par"}, {"gas"}}, "FRA A(par) - gas "},
    };
    for (const Case& c : cases) {
        press("butOrderCancel");
        for (const Click& click : c.clicks) {
            mouse->click(click.abbrev, click.modifiers);
        }
        EXPECT_EQ(boxText(), c.expected);
        EXPECT_EQ(box()->cursorPosition(), box()->text().size()) << "caret at the end";
    }
    press("butOrderCancel");
    mouse->click("par");
    mouse->click("par");
    EXPECT_EQ(window->statusLine()->explanation().toStdString(),
              "Nothing written: Paris — par is the province of A(par), no destination. For a "
              "hold, double-click the unit or press hold.");
    mouse->click("MAO");
    EXPECT_EQ(window->statusLine()->explanation().toStdString(),
              "Nothing written: A(par) can never reach Mid-Atlantic Ocean — MAO.");
    press("butOrderCancel");
    mouse->click("bre", Qt::ControlModifier);
    EXPECT_EQ(window->statusLine()->explanation().toStdString(),
              "Nothing written: only a fleet in a sea area convoys, and F(bre) is not one.");
}

TEST_F(OrdersPanelTest, TokenButtonsAppendAndSetWhatTheNextClickNames) {
    box()->setText(QStringLiteral("FRA A(par) "));
    press("butOrderMove"); // a destination comes next, and no second "-"
    mouse->click("bur");
    EXPECT_EQ(boxText(), "FRA A(par) - bur ");

    press("butOrderCancel");
    box()->setText(QStringLiteral("FRA A(mar) "));
    press("butOrderSupport"); // the supported unit comes next
    mouse->click("par");
    press("butOrderHold");
    EXPECT_EQ(boxText(), "FRA A(mar) S A(par) hold ");

    press("butOrderCancel");
    box()->setText(QStringLiteral("ITA F(TYS) "));
    press("butOrderConvoy");
    mouse->click("rom");
    mouse->click("nap");
    EXPECT_EQ(boxText(), "ITA F(TYS) C A(rom) - nap ");
}

TEST_F(OrdersPanelTest, ADoubleClickOnAUnitBuildsItsHold) {
    mouse->doubleClick(mouse->unitPoint("mun"));
    EXPECT_EQ(boxText(), "GER A(mun) hold ");
    press("butOrderCancel");
    mouse->doubleClick(mouse->unitPoint("gas")); // no unit, so the box stays blank
    EXPECT_EQ(boxText(), "");
}

TEST_F(OrdersPanelTest, EnterKeepsOneLinePerUnitWrittenAlike) {
    typeAndEnter(QStringLiteral("ENG A(abc) - def"));
    typeAndEnter(QStringLiteral("ENG A(abc) hold"));
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"ENG A(abc) hold"}));
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(list()->currentRow(), 0) << "the entered line is selected";

    typeAndEnter(QStringLiteral("ENG  A(abc) - def")); // two blanks: another unit text
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"ENG  A(abc) - def", "ENG A(abc) hold"}));

    typeAndEnter(QStringLiteral("no bracket here"));
    EXPECT_EQ(boxText(), "no bracket here") << "not entered, stays in the box";
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(window->document().game().orderList.count(), 2)
        << "the list is the game's order list";
}

TEST_F(OrdersPanelTest, SelectingALineCopiesItForEditingAndDeleteRemovesIt) {
    typeAndEnter(QStringLiteral("FRA A(par) - bur  "));
    typeAndEnter(QStringLiteral("GER A(mun) - bur"));
    list()->clearSelection();
    list()->setCurrentRow(-1);
    press("butOrderDelete"); // nothing selected: nothing happens
    EXPECT_EQ(list()->count(), 2);

    clickLine(list(), 0);
    EXPECT_EQ(boxText(), "FRA A(par) - bur") << "trimmed copy of the line";
    EXPECT_EQ(box()->cursorPosition(), box()->text().size());
    EXPECT_FALSE(box()->hasSelectedText());
    EXPECT_EQ(list()->count(), 2) << "the list is not changed by selecting";

    mouse->click("par"); // the click after an edit names a unit again once deleted
    press("butOrderDelete");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"GER A(mun) - bur"}));
    EXPECT_EQ(boxText(), "");
    mouse->click("mar");
    EXPECT_EQ(boxText(), "FRA A(mar) ");
}

TEST_F(OrdersPanelTest, ControlsCarryTheirCaptionsAndTooltips) {
    struct Control {
        const char* name;
        const char* caption;
        const char* toolTip;
    };
    const Control controls[] = {
        {"butOrderOK", "Enter", ""},
        {"butOrderCancel", "Cancel", ""},
        {"butOrderDelete", "Delete", "Delete the selected order"},
        {"butOrderHold", "hold", ""},
        {"butOrderMove", "-", ""},
        {"butOrderSupport", "S", ""},
        {"butOrderConvoy", "C", ""},
        {"butOrdersHelp", "Help", ""},
        {"butOrdersResolve", "Resolve", ""},
        {"butPaste", "Paste...", "Paste orders for a country from the clipboard"},
        {"butCopy", "Copy", "Copy orders to the clipboard"},
        {"butExport", "Export...", "Export orders to a text file"},
        {"butImport", "Import...", "Import orders from a text file"},
    };
    for (const Control& c : controls) {
        const auto* button = control<QPushButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.toolTip)) << c.name;
    }
    EXPECT_EQ(control<app::OrdersPanel>("fraOrders")->title(), QStringLiteral("Orders"));
}

TEST_F(OrdersPanelTest, ANoAtResolveLeavesTheSituationUntouched) {
    mouse->click("par");
    mouse->click("bur");
    press("butOrderOK");
    questions.dialogAnswers = {"No"}; // the first unit without an order
    press("butOrdersResolve");
    EXPECT_EQ(window->document().game().stage, "moves");
    EXPECT_EQ(FindUnitAt(window->document().game(), "bur"), 0);
    EXPECT_TRUE(window->document().game().gameText.empty());
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"FRA A(par) - bur "}));
    EXPECT_TRUE(control<QWidget>("fraOrders")->isVisible());
}

TEST_F(OrdersPanelTest, AResolvedSpringShowsTheFinishedSeason) {
    mouse->click("par");
    mouse->click("bur");
    press("butOrderOK");
    questions.dialogAnswers = {"Yes to all"};
    press("butOrdersResolve");
    const Game& game = window->document().game();
    EXPECT_EQ(game.stage, "finished");
    EXPECT_NE(FindUnitAt(game, "bur"), 0);
    EXPECT_TRUE(game.orderList.empty());
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(control<QWidget>("fraOrders")->isVisible());
    EXPECT_TRUE(control<QWidget>("fraSeasonFinished")->isVisible());
    EXPECT_TRUE(action("mnuGameSeasonFinished")->isChecked());
}

} // namespace
} // namespace wem::test
