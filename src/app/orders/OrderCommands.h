// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The order panel's commands on the open game: Import and Export of order lines, Paste with
// repair, and Repair of the chosen line. What they enter is a step for Undo.

#include <QObject>

class QWidget;

namespace wem::app {

class GameDocument;
class OrderExchange;
class OrdersPanel;
class PasteCommand;
class RepairCommand;

class OrderCommands : public QObject {
    Q_OBJECT
public:
    // Their dialogs open over `window`.
    OrderCommands(GameDocument& document, OrdersPanel& panel, QWidget* window);

    const OrderExchange& exchange() const { return *m_exchange; }
    const PasteCommand& paste() const { return *m_paste; }
    const RepairCommand& repair() const { return *m_repair; }

private:
    OrderExchange* m_exchange;
    PasteCommand* m_paste;
    RepairCommand* m_repair;
};

} // namespace wem::app
