// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Game menu's items of the four stages and of the editing modes, and the panels they
// show in the common place beside the map: the order, retreat and adjustment panels, the
// season-finished panel and the two editing panels. The items are the state: a panel is
// visible exactly when its item is checked (SetStageMenus, RefreshPanels), and they follow
// the document's Stage.

#include "map/MapMode.h"

#include <QObject>
#include <array>
#include <functional>
#include <utility>

class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace wem::app {

class AdjustmentsPanel;
class GameDocument;
class OrderLinesPanel;
class OrdersPanel;
class RetreatsPanel;
class SeasonFinishedPanel;

class StagePanels : public QObject {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 330;

    // Adds the stage and editing items to `gameMenu`; viewOnly tells whether the map is
    // only shown; the Edit season dialog opens over dialogParent.
    StagePanels(GameDocument& document, QMenu& gameMenu, std::function<bool()> viewOnly,
                QWidget* dialogParent);

    // The place of the panels, one above the other, of the panels' width.
    QWidget* place() const { return m_place; }
    QBoxLayout* placeLayout() const;
    OrdersPanel* ordersPanel() const { return fraOrders; }
    RetreatsPanel* retreatsPanel() const { return fraRetreats; }
    AdjustmentsPanel* adjustmentsPanel() const { return fraAdjustments; }
    // The three panels in which lines are entered and resolved.
    std::array<OrderLinesPanel*, 3> linePanels() const;

    void SetStageMenus();
    void RefreshPanels();
    // What a press on the map means now, from the items' check marks.
    MapMode checkedMapMode() const;

signals:
    // A panel's Help button asks for its topic.
    void helpRequested(const QString& topic);
    // The panels were shown as the items' check marks say.
    void panelsRefreshed();

private:
    void createActions(QMenu& gameMenu);
    void createLinePanels();
    void createEditingPanels();
    void createPlace();
    void connectDocument();
    std::array<std::pair<QAction*, const char*>, 4> stageItems() const;
    // The Stage stays as it is; choosing the stage's item again ends the editing mode.
    void enterEditingMode(QAction* mode);
    bool editing() const;
    void mnuGameEditSeason_Click();
    void ShowCentreOwnership();
    void ShowCentreCounts();

    GameDocument& m_document;
    std::function<bool()> m_viewOnly;
    QWidget* m_dialogParent;

    QAction* mnuGameEnterOrders;
    QAction* mnuGameEnterRetreats;
    QAction* mnuGameEnterAdjustments;
    QAction* mnuGameSeasonFinished;
    QAction* mnuGameEditUnits;
    QAction* mnuGameEditProvinces;
    QAction* mnuGameEditSeason;

    QWidget* m_place;
    OrdersPanel* fraOrders;
    RetreatsPanel* fraRetreats;
    AdjustmentsPanel* fraAdjustments;
    QLabel* picAdjustments;
    SeasonFinishedPanel* fraSeasonFinished;
    QGroupBox* fraEditUnits;
    QGroupBox* fraEditProvinces;
    QLabel* picOwners;
};

} // namespace wem::app
