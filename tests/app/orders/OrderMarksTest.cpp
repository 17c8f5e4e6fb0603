// SPDX-License-Identifier: GPL-3.0-or-later
// The order, retreat and adjustment lists checked as the user enters lines: the marks,
// their words in the tooltip and the status bar, Repair, and the units without an order.

#include "model/Lookups.h"
#include "orders/OrdersPanel.h"
#include "orders/UnitsWithoutOrderButton.h"
#include "status/StatusLine.h"
#include "support/ListClicks.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace wem::test {
namespace {

// Enters lines by putting text into a panel's box and sending it a Return key, then compares what
// the list rows, the status bar and the panel's line check say about them. Because a line is
// judged together with the others in its list, the tests enter several and look at all rows again,
// and later tests follow a marked line into its repair and an unordered unit into a new order. The
// retreat and adjustment test first writes the needed situation into the window's game and only
// then switches the stage, so that the right panel receives the lines.
class OrderMarksTest : public WindowFixture {
protected:
    QListWidget* list(const char* name = "lstOrders") const { return control<QListWidget>(name); }
    app::OrdersPanel* panel() const { return control<app::OrdersPanel>("fraOrders"); }
    std::string explanation() const { return window->statusLine()->explanation().toStdString(); }

    // The key event is delivered directly to the box, so neither keyboard focus nor a running
    // event loop is needed, and the line has been handled when this returns.
    void typeAndEnter(const char* box, const QString& line) {
        control<QLineEdit>(box)->setText(line);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(control<QLineEdit>(box), &enter);
    }

    // The tooltip of each line, "" for one that is not marked.
    std::vector<std::pair<std::string, std::string>> marks(const char* name = "lstOrders") const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (int row = 0; row < list(name)->count(); ++row) {
            const QListWidgetItem* item = list(name)->item(row);
            shown.emplace_back(item->text().toStdString(), item->toolTip().toStdString());
        }
        return shown;
    }

    // The list sorts its lines, so a row can't be told from the order of entry. The text must
    // match exactly, case included; -1 means no such line.
    int rowOf(const char* line) const {
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->item(row)->text() == QLatin1String(line)) {
                return row;
            }
        }
        return -1;
    }
};

TEST_F(OrderMarksTest, EachEnteredLineIsMarkedUntilALaterLineMendsIt) {
    int changed = 0;
    QObject::connect(panel(), &app::OrderLinesPanel::checksChanged, [&changed] { ++changed; });
    // The support comes before the move it supports, so it is "not used" at this point and loses
    // its mark once the Rome move is entered as the fourth line.
    typeAndEnter("txtOrder", QStringLiteral("ITA A(ven) S A(rom) - apu"));
    EXPECT_EQ(explanation(),
              "Entered, but Resolve will report it: ITA A(ven) S A(rom) - apu — not used");
    typeAndEnter("txtOrder", QStringLiteral("ENG A(xyz) - lon"));
    typeAndEnter("txtOrder", QStringLiteral("FRA F(par) - MAO"));
    typeAndEnter("txtOrder", QStringLiteral("ITA A(rom) - apu"));
    using Marks = std::vector<std::pair<std::string, std::string>>;
    // Rows follow the sorting of the list, not the order of entry: the support entered first ends
    // up last. Paris holds an army, so an order for F(par) finds no such unit.
    EXPECT_EQ(marks(), (Marks{{"ENG A(xyz) - lon", "syntax error"},
                              {"FRA F(par) - MAO", "no such unit"},
                              {"ITA A(rom) - apu", ""},
                              {"ITA A(ven) S A(rom) - apu", ""}}));
    // One verdict per row in the same order, with an empty string for a line that has nothing to
    // report.
    EXPECT_EQ(panel()->lineCheck().verdicts,
              (std::vector<std::string>{"syntax error", "no such unit", "", ""}));
    EXPECT_EQ(changed, 4);
    EXPECT_FALSE(list()->item(0)->icon().isNull());

    // Row 1 is the F(par) line. Removing it leaves three of the four rows and checks the list once
    // more, which makes the fifth signal.
    clickLine(list(), 1);
    control<QPushButton>("butOrderDelete")->click();
    EXPECT_EQ(marks().size(), 3U);
    EXPECT_EQ(changed, 5);

    // The blank after "tun" is typed on purpose: the explanation quotes the line without it.
    typeAndEnter("txtOrder", QStringLiteral("ITA F(nap) C A(rom) - tun "));
    EXPECT_EQ(explanation(),
              "Entered, but Resolve will report it: ITA F(nap) C A(rom) - tun — syntax error");
}

TEST_F(OrderMarksTest, RepairReplacesAMarkedLineByItsPasteRepair) {
    typeAndEnter("txtOrder", QStringLiteral("eng f(lon) - nth"));
    QAction* repair = action("actRepairOrder");
    EXPECT_EQ(repair->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(list()->actions().contains(repair)); // the list's context menu
    clickLine(list(), rowOf("eng f(lon) - nth"));
    repair->trigger();
    using Marks = std::vector<std::pair<std::string, std::string>>;
    // The repaired line takes the place of the old one instead of joining it, so one row is left,
    // and the box stays empty.
    EXPECT_EQ(marks(), (Marks{{"ENG F(lon) - NTH", ""}}));
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text().toStdString(), "");
    EXPECT_EQ(explanation(), "Repaired: eng f(lon) - nth became ENG F(lon) - NTH");
    EXPECT_EQ(action("mnuEditUndo")->text().toStdString(), "&Undo Repair");

    // A unit supporting itself gives Repair nothing to offer. The line stays in the list beside
    // the repaired one, hence two rows.
    typeAndEnter("txtOrder", QStringLiteral("GER A(ber) S A(ber)"));
    clickLine(list(), rowOf("GER A(ber) S A(ber)"));
    repair->trigger();
    EXPECT_EQ(explanation(), "Repair found no order it could put in place of: GER A(ber) S A(ber)");
    EXPECT_EQ(marks().size(), 2U);
}

TEST_F(OrderMarksTest, TheUnitsWithoutAnOrderAreCountedListedAndStartTheirOrder) {
    auto* units = control<app::UnitsWithoutOrderButton>("butUnitsWithoutOrder");
    EXPECT_EQ(units->text().toStdString(), "22 of 22 units without an order");
    typeAndEnter("txtOrder", QStringLiteral("ENG F(lon) - NTH"));
    typeAndEnter("txtOrder", QStringLiteral("FRA F(par) - MAO")); // names no unit
    // Only a line whose unit exists lowers the count: 22 - 1 = 21, although two lines were
    // entered.
    EXPECT_EQ(units->text().toStdString(), "21 of 22 units without an order");
    EXPECT_EQ(panel()->lineCheck().unitsWithoutOrder.size(), 21U);
    const QList<QAction*> listed = units->menu()->actions();
    ASSERT_EQ(listed.size(), 21);
    // London has its order already, so Edinburgh's fleet heads the menu.
    EXPECT_EQ(listed.front()->text().toStdString(), "ENG F(edi)");
    listed.front()->trigger();
    EXPECT_EQ(control<QLineEdit>("txtOrder")->text().toStdString(), "ENG F(edi) ");
    EXPECT_FALSE(panel()->entry().awaitingUnit); // the next click is its destination
}

TEST_F(OrderMarksTest, RetreatAndAdjustmentLinesAreMarkedWithTheirResolutionsWords) {
    Game& game = window->document().game();
    Unit& lvp = game.units[FindUnitAt(game, "lvp")];
    lvp.status = "dislodged";
    lvp.dislodgedFrom = "yor";
    setStage("retreats");
    typeAndEnter("txtRetreat", QStringLiteral("ENG A(lvp) retreat yor"));
    typeAndEnter("txtRetreat", QStringLiteral("ENG A(edi) retreat cly"));
    using Marks = std::vector<std::pair<std::string, std::string>>;
    // York is where the attacker came from, so that retreat fails and the unit is disbanded.
    // Edinburgh does hold a unit, but it isn't dislodged and so doesn't count as one here.
    EXPECT_EQ(marks("lstRetreats"), (Marks{{"ENG A(edi) retreat cly", "no such unit"},
                                           {"ENG A(lvp) retreat yor", "failed disband"}}));
    EXPECT_EQ(explanation(),
              "Entered, but Resolve will report it: ENG A(edi) retreat cly — no such unit");

    game.season = "Autumn";
    setStage("adjustments");
    typeAndEnter("txtAdjustment", QStringLiteral("ENG build A(lon)"));
    typeAndEnter("txtAdjustment", QStringLiteral("FRA build A(lon)"));
    // London still holds its starting fleet, which stops the English build. For France the same
    // province is reported as no home centre, although it is occupied as well.
    EXPECT_EQ(marks("lstAdjustments"), (Marks{{"ENG build A(lon)", "centre not empty1"},
                                              {"FRA build A(lon)", "not a home centre"}}));
}

} // namespace
} // namespace wem::test
