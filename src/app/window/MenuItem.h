// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A menu item as every menu of the window makes it: its caption with the & accelerator
// and the object name it is found by.

#include <QAction>
#include <QMenu>

namespace wem::app {

inline QAction* AddMenuItem(QMenu& menu, const char* name, const QString& caption,
                            bool checkable = false) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}

} // namespace wem::app
