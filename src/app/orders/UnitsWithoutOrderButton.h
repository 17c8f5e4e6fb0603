// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The order panel's count of units that no line orders yet ("9 of 22 units without an
// order"): a button whose menu lists them; choosing one starts its order.

#include <QPushButton>
#include <vector>

class QMenu;

namespace wem {
struct Game;
}

namespace wem::app {

class UnitsWithoutOrderButton : public QPushButton {
    Q_OBJECT
public:
    explicit UnitsWithoutOrderButton(QWidget* parent = nullptr);

    // The units (indexes into game.units) that have no order, of all the game's units.
    void showUnits(const Game& game, const std::vector<int>& units);

signals:
    void unitChosen(int unit);

private:
    QMenu* m_menu;
};

} // namespace wem::app
