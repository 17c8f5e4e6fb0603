// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/UnitsWithoutOrderButton.h"

#include "model/Game.h"
#include "model/OrderText.h"

#include <QMenu>

namespace wem::app {

UnitsWithoutOrderButton::UnitsWithoutOrderButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("butUnitsWithoutOrder"));
    setToolTip(tr("List the units without an order; choose one to start its order"));
    m_menu = new QMenu(this);
    setMenu(m_menu);
}

void UnitsWithoutOrderButton::showUnits(const Game& game, const std::vector<int>& units) {
    setText(tr("%1 of %2 units without an order")
                .arg(static_cast<int>(units.size()))
                .arg(game.units.count()));
    setEnabled(!units.empty());
    m_menu->clear();
    for (int unit : units) {
        QAction* item =
            m_menu->addAction(QString::fromStdString(unitDescription(game.units[unit])));
        connect(item, &QAction::triggered, this, [this, unit] { emit unitChosen(unit); });
    }
}

} // namespace wem::app
