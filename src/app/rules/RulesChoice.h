// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules in force: Game > Rules sets the document's rules, lblRules names them at the
// right of the status bar, the Results pane explains the season by them, and after a
// movement phase it marks the orders that the other rules would decide differently.

#include "rules/RulesDisagreements.h"

#include <QObject>

class QLabel;
class QMenu;
class QStatusBar;

namespace wem::app {

class GameDocument;
class OrdersPanel;
class ResultsPane;
class RulesMenu;

class RulesChoice : public QObject {
    Q_OBJECT
public:
    // Adds a separator and the Rules submenu to `gameMenu`.
    RulesChoice(QMenu& gameMenu, GameDocument& document, const OrdersPanel& orders,
                ResultsPane& results, QStatusBar& bar);

private:
    GameDocument& m_document;
    RulesMenu* m_menu;
    QLabel* lblRules;
    RulesDisagreements m_disagreements;
};

} // namespace wem::app
