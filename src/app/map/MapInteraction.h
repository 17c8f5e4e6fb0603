// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map as input surface: presses are routed by the map mode to the order, retreat and
// adjustment panels, to unit dragging and the editors, or to the information label
// lblRightClickInfo, which shows while the button is held. Positions are in the map's
// scale units.

#include "map/MapMode.h"
#include "model/ProvinceAt.h"
#include "orders/AddClickToOrder.h"

#include <QObject>
#include <QPointF>
#include <functional>

class QLabel;

namespace wem {
class Questions;
struct Game;
struct Unit;
} // namespace wem

namespace wem::view {
class MapSurface;
}

namespace wem::app {

class AdjustmentsPanel;
class MapPicture;
class OrdersPanel;
class PositionEditors;
class RetreatsPanel;

class MapInteraction : public QObject {
    Q_OBJECT
public:
    struct Panels {
        OrdersPanel* orders;
        RetreatsPanel* retreats;
        AdjustmentsPanel* adjustments;
    };
    enum class Pointer { Default, CrossHair, NoDrop };

    // `surface` is the drawn map (its font measures the label's offset); `mode` reads the
    // menus' check marks.
    MapInteraction(Game& game, MapPicture* picMap, const view::MapSurface& surface, Panels panels,
                   std::function<MapMode()> mode, std::function<Questions&()> questions,
                   PositionEditors& editors, QObject* parent = nullptr);

    // Tests edit in place of the user.
    void setEditors(PositionEditors& editors) { m_editors = &editors; }
    // The province picture of the map's bitmap size, or none: the hit test then takes the
    // nearest label or unit point.
    void setProvinceIndex(const ProvinceIndex* index) { m_index = index; }

    void MapMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
    void MapMouseMove(QPointF at);
    void MapMouseUp();
    void MapDoubleClick();

    // The hit test; afterEachProvince runs after each province record of a nearest-point
    // scan (a drag lets pending events be handled there).
    int ProvinceAt(QPointF at, const ClickPick& pick = ClickTarget::AnyRecord,
                   const std::function<void()>& afterEachProvince = {}) const;
    // What a left press in the mode picks now: a fleet's destination while a panel awaits
    // one, else any record.
    ClickPick leftClickTarget(MapMode mode) const;
    // What the place under the pointer is to the press it awaits: the drop of a dragged
    // fleet picks a fleet's destination, any other press as leftClickTarget says.
    ClickPick pointerTarget(MapMode mode) const;
    void BeginUnitDrag(QPointF at);
    void DragUnitOver(QPointF at);
    void EndUnitDrag();
    void EditUnitAt(QPointF at);
    void EditProvinceAt(QPointF at);
    void ShowClickInfo(QPointF at);
    // Ends a drag under way without moving the unit (the units changed under it).
    void cancelDrag();

    Pointer pointer() const { return m_pointer; }
    QLabel* infoLabel() const { return lblRightClickInfo; }

signals:
    // The position changed: the window redraws the map. step names the change for Undo
    // ("move of A(par)").
    void positionChanged(const QString& step);
    // A province was edited: the window redraws the map and the ownership list.
    void provinceEdited(const QString& step);
    // A left press that gave the awaited line or drag nothing: no unit (or no dislodged
    // unit, or nothing to adjust) at the location `record`, 0 when no location was hit.
    void clickMissed(MapMode mode, int record);
    // A left press or a double click gave the awaited line what it was made for.
    void clickTaken();
    // A left press picked a coast as a fleet's destination.
    void fleetCoastChosen(int record);
    // A destination was awaited and the press at the location `record` was in the
    // province of that destination's unit (named as in the line, "A(spa)"): nothing was
    // written.
    void noDestination(const QString& unit, int record);
    // A destination was awaited and the unit `unit` (named as in the line) can never reach
    // the location `record`, as a mover or as a supporter: nothing was written.
    void unreachable(const QString& unit, int record);
    // A Ctrl press named a unit that is not a fleet in a sea area: nothing was written.
    void noConvoy(const QString& unit);
    // A dragged unit is over `at` (twips); the drag ended (dropped or refused).
    void unitDragged(int unit, QPointF at);
    void dragEnded();
    // A drop was refused: the unit may not stand at `record`, or another unit stands in
    // its province.
    void dropRefused(int unit, int record);

private:
    static int shiftState(Qt::KeyboardModifiers modifiers);
    void setPointer(Pointer pointer);
    void routeLeftPress(MapMode mode, Qt::KeyboardModifiers modifiers, QPointF at);
    void routeRightPress(MapMode mode, QPointF at);
    static QString unitName(const Unit& unit);
    QString refusedUnitName() const;
    OrderClick routeToPanel(MapMode mode, Qt::KeyboardModifiers modifiers, int province);

    Game& m_game;
    const ProvinceIndex* m_index = nullptr;
    MapPicture* picMap;
    const view::MapSurface& m_surface;
    Panels m_panels;
    std::function<MapMode()> m_mode;
    std::function<Questions&()> m_questions;
    PositionEditors* m_editors;
    QLabel* lblRightClickInfo;

    int DragFrom = 0;
    int DragTo = 0;
    int DragUnit = 0;
    bool DragBusy = false;
    Pointer m_pointer = Pointer::Default;
};

} // namespace wem::app
