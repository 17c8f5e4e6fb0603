// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Repair on the order list (its context menu, Ctrl+M): a marked line gives way to what the
// paste repair makes of it (fixpaste.dat and the paste reader), when that differs and the
// check passes it.

#include "model/Game.h"

#include <QObject>
#include <QString>

class QAction;

namespace wem::app {

class OrdersPanel;

class RepairCommand : public QObject {
    Q_OBJECT
public:
    // fixpaste.dat is read from programFolder at each repair.
    RepairCommand(Game& game, OrdersPanel& panel, QString programFolder, QObject* parent);

    QAction* action() const { return m_action; }
    void repairSelected();

signals:
    // The line of the list was replaced by the repaired line.
    void repaired(const QString& line, const QString& repairedLine);
    // The selected line was left as it is: nothing selected, not marked, or no repair.
    void notRepaired(const QString& line);

private:
    Game& m_game;
    OrdersPanel& m_panel;
    QString m_programFolder;
    QAction* m_action;
};

} // namespace wem::app
