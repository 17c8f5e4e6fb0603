// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderCommands.h"

#include "document/GameDocument.h"
#include "game/Questions.h"
#include "orders/OrderExchange.h"
#include "orders/PasteCommand.h"
#include "orders/RepairCommand.h"

#include <QWidget>

namespace wem::app {

OrderCommands::OrderCommands(GameDocument& document, OrdersPanel& panel, QWidget* window)
    : QObject(window) {
    const auto questions = [&document]() -> Questions& { return document.questions(); };
    m_exchange = new OrderExchange(document.game(), panel, questions, window);
    m_paste = new PasteCommand(document.game(), panel, questions, document.programFolder(), window);
    m_repair = new RepairCommand(document.game(), panel, document.programFolder(), this);
    const auto step = [&document](const QString& name) {
        return [&document, name] { document.commit(GameDocument::Change::Lines, name); };
    };
    connect(m_exchange, &OrderExchange::ordersImported, this, step(tr("Import")));
    connect(m_paste, &PasteCommand::ordersPasted, this, step(tr("Paste")));
    connect(m_repair, &RepairCommand::repaired, this, step(tr("Repair")));
}

} // namespace wem::app
