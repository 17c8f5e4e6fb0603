// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Game > Rules: the game master chooses the rules the stages are resolved by, the WEM
// rules or the standard rules as the DATC reads them. The choice is kept in the window's
// own settings; the WEM rules unless chosen otherwise.

#include "orders/Rules.h"

#include <QObject>

class QAction;
class QMenu;

namespace wem::app {

class RulesMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of `gameMenu`, checked as the settings have it.
    RulesMenu(QMenu* gameMenu, QObject* parent = nullptr);

    // "WEM rules" or "Standard rules (DATC)".
    static QString titleOf(Rules rules);

    Rules rules() const;
    void setRules(Rules rules);

signals:
    void rulesChanged(Rules rules);

private:
    void choose(Rules rules);

    QAction* mnuGameRulesWem;
    QAction* mnuGameRulesStandard;
};

} // namespace wem::app
