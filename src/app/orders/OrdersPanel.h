// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fraOrders: the season's movement orders are built one line at a time in txtOrder (typed,
// by the token buttons or by map clicks) and entered into lstOrders, which shows the
// game's order list. The list is checked as Resolve would check it after every change and
// the lines it would report are marked; the units without an order are counted and listed.

#include "model/ProvinceAt.h"
#include "orders/AddClickToOrder.h"
#include "orders/OrderBox.h"
#include "orders/OrderLinesPanel.h"

#include <functional>
#include <optional>
#include <string>

namespace wem {
class Questions;
struct Game;
} // namespace wem

namespace wem::app {

class UnitsWithoutOrderButton;

class OrdersPanel : public OrderLinesPanel, public OrderBox {
    Q_OBJECT
public:
    OrdersPanel(Game& game, std::function<Questions&()> questions, QWidget* parent = nullptr);

    // What RefreshPanels does when it shows the panel: the box is emptied, the next click
    // names a unit, and the list shows the game's order list.
    void prepare();

    // The order box as Import and Paste fill it: the text goes into txtOrder, and enter()
    // is the Enter button.
    void setText(const std::string& text) override;
    bool enter() override;

    // Paste enters many lines: from beginPaste() to endPaste() the box and Enter work on the
    // game's order list alone, and endPaste() shows the list, the line entered last and the
    // box once, as entering the lines one by one leaves them (showing them after every line
    // made a long paste slow).
    void beginPaste();
    void endPaste();

    // A left click on the map at `province` with the keyboard state `shift` (1 Shift,
    // 2 Ctrl), and what it gave the order box.
    OrderClick AddClickToOrder(int province, int shift);
    // The double click on the map: a hold for the unit in a box that is not blank.
    // True when it wrote to the box.
    bool MapDoubleClick();

    void butOrderOK_Click();
    void butOrderCancel_Click();
    void butOrderDelete_Click();
    void butOrdersResolve_Click();

    const OrderEntry& entry() const { return m_entry; }
    // What the next map click picks: a fleet's destination once a fleet is written.
    ClickPick nextClickTarget() const;

    // The box starts the order of the unit (an index into game.units), as a click on it
    // does.
    void startOrderFor(int unit);

signals:
    // The moves were resolved from the situation `beforeResolve`; resolved() follows.
    void movesResolved(const Game& beforeResolve);
    void pasteRequested();
    void copyRequested();
    void exportRequested();
    void importRequested();

protected:
    LineCheck checkLines() const override;

private:
    QWidget* createExchangeButtons();
    void appendToken(const QString& token, bool awaitingUnitAfter);

    Game& m_game;
    OrderEntry m_entry;
    UnitsWithoutOrderButton* m_unitsWithoutOrder;
    struct Pasting {
        std::string text;     // the box as the lines left it
        bool textSet = false; // the box was written
        int enteredRow = -1;  // the row of the line entered last
    };
    std::optional<Pasting> m_pasting;
};

} // namespace wem::app
