// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fraRetreats: one line per dislodged unit, a retreat or a disband, built in txtRetreat
// (typed or by map clicks) and entered into lstRetreats, then resolved in one go.

#include "model/ProvinceAt.h"
#include "orders/OrderLinesPanel.h"
#include "phases/PanelClicks.h"

#include <functional>

namespace wem {
class Questions;
struct Game;
} // namespace wem

namespace wem::app {

class RetreatsPanel : public OrderLinesPanel {
    Q_OBJECT
public:
    RetreatsPanel(Game& game, std::function<Questions&()> questions, QWidget* parent = nullptr);

    // What RefreshPanels does when it shows the panel: list and box emptied, the next
    // click names a dislodged unit.
    void prepare();

    // False when it gave the box nothing: no dislodged unit there while one is awaited.
    bool AddClickToRetreat(int province);
    // The double click on the map: a disband for the unit in a box that is not blank.
    // True when it wrote to the box.
    bool MapDoubleClick();

    void butRetreatOK_Click();
    void butRetreatCancel_Click();
    void butRetreatDelete_Click();
    void butDisband_Click();
    void butRetreatsResolve_Click();

    const RetreatEntry& entry() const { return m_entry; }
    // What the next map click picks: a fleet's destination once a dislodged fleet is named.
    ClickPick nextClickTarget() const;

protected:
    LineCheck checkLines() const override;

private:
    Game& m_game;
    RetreatEntry m_entry;
};

} // namespace wem::app
