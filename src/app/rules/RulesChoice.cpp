// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RulesChoice.h"

#include "document/GameDocument.h"
#include "orders/OrdersPanel.h"
#include "results/ResultsPane.h"
#include "rules/RulesMenu.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace wem::app {

RulesChoice::RulesChoice(QMenu& gameMenu, GameDocument& document, const OrdersPanel& orders,
                         ResultsPane& results, QStatusBar& bar)
    : QObject(&gameMenu), m_document(document), lblRules(new QLabel) {
    gameMenu.addSeparator();
    m_menu = new RulesMenu(&gameMenu, this);
    lblRules->setObjectName(QStringLiteral("lblRules"));
    bar.addPermanentWidget(lblRules);
    connect(m_menu, &RulesMenu::rulesChanged, &m_document, &GameDocument::setRules);
    connect(&m_document, &GameDocument::rulesChanged, lblRules, [this, &results](Rules rules) {
        lblRules->setText(RulesMenu::titleOf(rules));
        results.setRules(rules);
        results.showSituation(m_document.game());
    });
    m_document.setRules(m_menu->rules());
    connect(&orders, &OrdersPanel::movesResolved, this, [this](const Game& beforeResolve) {
        m_disagreements.compare(beforeResolve, m_document.game(), m_document.rules());
    });
    results.setMarker(
        [this](const ResultLine& line) {
            return m_disagreements.markOf(line, m_document.game(), m_document.rules());
        },
        [this] { return m_disagreements.legend(); });
}

} // namespace wem::app
