// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/RepairCommand.h"

#include "orders/OrdersPanel.h"
#include "orders/PasteFixes.h"
#include "orders/RepairOrderLine.h"

#include <QAction>
#include <QListWidget>

namespace wem::app {

RepairCommand::RepairCommand(Game& game, OrdersPanel& panel, QString programFolder, QObject* parent)
    : QObject(parent), m_game(game), m_panel(panel), m_programFolder(std::move(programFolder)) {
    m_action = new QAction(tr("&Repair"), this);
    m_action->setObjectName(QStringLiteral("actRepairOrder"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_action->setStatusTip(tr("Replace the selected marked order by what Paste makes of it"));
    connect(m_action, &QAction::triggered, this, &RepairCommand::repairSelected);
    // The shortcut works wherever the focus is in the panel; the list offers it on a right
    // click.
    m_panel.addAction(m_action);
    m_panel.lineList()->addAction(m_action);
    m_panel.lineList()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void RepairCommand::repairSelected() {
    const int row = m_panel.selectedRow();
    if (row < 0) {
        emit notRepaired(QString());
        return;
    }
    const std::string line = m_game.orderList.at(row);
    const std::string mended =
        RepairListLine(m_game, m_game.orderList, row,
                       LoadPasteFixes(m_programFolder.toStdString()).fixes, m_panel.rules());
    if (mended.empty()) {
        emit notRepaired(QString::fromStdString(line));
        return;
    }
    m_panel.replaceLine(row, mended);
    emit repaired(QString::fromStdString(line), QString::fromStdString(mended));
}

} // namespace wem::app
