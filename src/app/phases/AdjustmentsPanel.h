// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fraAdjustments: the builds and disbands that end an Autumn, one line each, built in
// txtAdjustment (typed or by map clicks, A/F turning a build over) and entered into
// lstAdjustments; picAdjustments shows each country's centres and units to adjust.

#include "orders/OrderLinesPanel.h"

#include <functional>

class QLabel;

namespace wem {
class Questions;
struct Game;
} // namespace wem

namespace wem::app {

class AdjustmentsPanel : public OrderLinesPanel {
    Q_OBJECT
public:
    AdjustmentsPanel(Game& game, std::function<Questions&()> questions, QWidget* parent = nullptr);

    // What RefreshPanels does when it shows the panel: list and box emptied (the window
    // then redraws picAdjustments).
    void prepare();

    // False when the click proposes nothing (the box is emptied): no unit to disband and
    // no home centre of its owner to build in.
    bool AddClickToAdjustment(int province);
    void ToggleArmyFleet();

    void butAdjustmentOK_Click();
    void butAdjustmentsCancel_Click();
    void butAdjustmentsDelete_Click();
    void butAdjustmentsResolve_Click();

    QLabel* centreCountsPicture() const { return picAdjustments; }

protected:
    LineCheck checkLines() const override;

private:
    Game& m_game;
    QLabel* picAdjustments;
};

} // namespace wem::app
