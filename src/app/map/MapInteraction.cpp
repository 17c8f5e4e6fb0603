// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapInteraction.h"

#include "editors/PositionEditors.h"
#include "game/Questions.h"
#include "map/MapPicture.h"
#include "model/Game.h"
#include "model/Lookups.h"
#include "model/PositionEdits.h"
#include "model/ProvinceAt.h"
#include "orders/AddClickToOrder.h"
#include "orders/OrdersPanel.h"
#include "phases/AdjustmentsPanel.h"
#include "phases/RetreatsPanel.h"
#include "report/ClickInfo.h"
#include "view/MapSurface.h"

#include <QCoreApplication>
#include <QLabel>

namespace wem::app {

MapInteraction::MapInteraction(Game& game, MapPicture* picMap, const view::MapSurface& surface,
                               Panels panels, std::function<MapMode()> mode,
                               std::function<Questions&()> questions, PositionEditors& editors,
                               QObject* parent)
    : QObject(parent), m_game(game), picMap(picMap), m_surface(surface), m_panels(panels),
      m_mode(std::move(mode)), m_questions(std::move(questions)), m_editors(&editors) {
    lblRightClickInfo = new QLabel(picMap);
    lblRightClickInfo->setObjectName(QStringLiteral("lblRightClickInfo"));
    lblRightClickInfo->setAutoFillBackground(true);
    lblRightClickInfo->setMargin(2);
    lblRightClickInfo->hide();

    connect(picMap, &MapPicture::mouseDown, this, &MapInteraction::MapMouseDown);
    connect(picMap, &MapPicture::mouseMove, this,
            [this](Qt::MouseButtons, QPointF at) { MapMouseMove(at); });
    connect(picMap, &MapPicture::mouseUp, this, [this] { MapMouseUp(); });
    connect(picMap, &MapPicture::doubleClick, this, [this] { MapDoubleClick(); });
}

int MapInteraction::shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShiftKey : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrlKey : 0);
}

void MapInteraction::MapMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPointF at) {
    const MapMode mode = m_mode();
    switch (mode) {
    case MapMode::ViewOnly:
        ShowClickInfo(at);
        return;
    case MapMode::EditProvinces:
        EditProvinceAt(at);
        return;
    case MapMode::None:
        return;
    default:
        break;
    }
    if (button == Qt::LeftButton) {
        routeLeftPress(mode, modifiers, at);
    } else if (button == Qt::RightButton) {
        routeRightPress(mode, at);
    }
}

void MapInteraction::routeLeftPress(MapMode mode, Qt::KeyboardModifiers modifiers, QPointF at) {
    if (mode == MapMode::EditUnits) {
        BeginUnitDrag(at);
        return;
    }
    const ClickPick pick = leftClickTarget(mode);
    const int province = ProvinceAt(at, pick);
    if (province == 0) {
        if (mode != MapMode::SeasonFinished) {
            emit clickMissed(mode, 0);
        }
        return;
    }
    switch (routeToPanel(mode, modifiers, province)) {
    case OrderClick::Written:
        emit clickTaken();
        if (pick.target == ClickTarget::FleetDestination &&
            IsCoast(m_game.provinces[province].abbrev)) {
            emit fleetCoastChosen(province);
        }
        break;
    case OrderClick::NoUnit:
        emit clickMissed(mode, province);
        break;
    case OrderClick::OwnProvince: {
        const int unit = FindUnitAt(m_game, m_panels.orders->entry().clickedLocation);
        emit noDestination(unit != 0 ? unitName(m_game.units[unit]) : QString(), province);
        break;
    }
    case OrderClick::Unreachable:
        emit unreachable(refusedUnitName(), province);
        break;
    case OrderClick::NoConvoy:
        emit noConvoy(refusedUnitName());
        break;
    }
}

// A season finished takes no press and misses none.
OrderClick MapInteraction::routeToPanel(MapMode mode, Qt::KeyboardModifiers modifiers,
                                        int province) {
    const auto written = [](bool took) { return took ? OrderClick::Written : OrderClick::NoUnit; };
    switch (mode) {
    case MapMode::EnterOrders:
        return m_panels.orders->AddClickToOrder(province, shiftState(modifiers));
    case MapMode::EnterRetreats:
        return written(m_panels.retreats->AddClickToRetreat(province));
    case MapMode::EnterAdjustments:
        return written(m_panels.adjustments->AddClickToAdjustment(province));
    default:
        return OrderClick::Written;
    }
}

void MapInteraction::routeRightPress(MapMode mode, QPointF at) {
    if (mode == MapMode::EditUnits) {
        EditUnitAt(at);
    } else {
        ShowClickInfo(at);
    }
}

void MapInteraction::MapMouseMove(QPointF at) {
    if (DragFrom != 0 && DragUnit != 0) {
        emit unitDragged(DragUnit, at);
        DragUnitOver(at);
    }
}

void MapInteraction::MapMouseUp() {
    EndUnitDrag();
    lblRightClickInfo->hide();
}

// The first press of a double click has already acted as a press.
void MapInteraction::MapDoubleClick() {
    switch (m_mode()) {
    case MapMode::EnterOrders:
        if (m_panels.orders->MapDoubleClick()) {
            emit clickTaken();
        }
        break;
    case MapMode::EnterRetreats:
        if (m_panels.retreats->MapDoubleClick()) {
            emit clickTaken();
        }
        break;
    case MapMode::EnterAdjustments:
        m_panels.adjustments->ToggleArmyFleet();
        break;
    default:
        break;
    }
}

int MapInteraction::ProvinceAt(QPointF at, const ClickPick& pick,
                               const std::function<void()>& afterEachProvince) const {
    if (picMap->scaleWidth() <= 0 || picMap->scaleHeight() <= 0) {
        return 0;
    }
    return wem::ProvinceAt(m_game, m_index, pick, static_cast<float>(at.x() / picMap->scaleWidth()),
                           static_cast<float>(at.y() / picMap->scaleHeight()), afterEachProvince);
}

ClickPick MapInteraction::pointerTarget(MapMode mode) const {
    if (DragFrom != 0 && DragUnit != 0 && m_game.units[DragUnit].type == "F") {
        return ClickTarget::FleetDestination;
    }
    return leftClickTarget(mode);
}

ClickPick MapInteraction::leftClickTarget(MapMode mode) const {
    switch (mode) {
    case MapMode::EnterOrders:
        return m_panels.orders->nextClickTarget();
    case MapMode::EnterRetreats:
        return m_panels.retreats->nextClickTarget();
    default:
        return ClickTarget::AnyRecord;
    }
}

void MapInteraction::setPointer(Pointer pointer) {
    m_pointer = pointer;
    switch (pointer) {
    case Pointer::Default:
        picMap->unsetCursor();
        break;
    case Pointer::CrossHair:
        picMap->setCursor(Qt::CrossCursor);
        break;
    case Pointer::NoDrop:
        picMap->setCursor(Qt::ForbiddenCursor);
        break;
    }
}

void MapInteraction::BeginUnitDrag(QPointF at) {
    if (m_game.units.empty()) {
        emit clickMissed(MapMode::EditUnits, ProvinceAt(at));
        return;
    }
    DragFrom = ProvinceAt(at);
    DragTo = 0;
    DragUnit = DragFrom != 0 ? FindUnitAt(m_game, m_game.provinces[DragFrom].abbrev) : 0;
    if (DragUnit == 0) {
        emit clickMissed(MapMode::EditUnits, DragFrom);
        return;
    }
    setPointer(Pointer::CrossHair);
    DragBusy = false;
    emit unitDragged(DragUnit, at);
}

// Pending events run while the pointer's province is looked up, so a move that arrives
// meanwhile is dropped (DragBusy), and a release that ended the drag meanwhile wins.
void MapInteraction::DragUnitOver(QPointF at) {
    if (DragBusy) {
        return;
    }
    DragBusy = true;
    const ClickTarget pick =
        m_game.units[DragUnit].type == "F" ? ClickTarget::FleetDestination : ClickTarget::AnyRecord;
    const int over = ProvinceAt(at, pick, [] { QCoreApplication::processEvents(); });
    DragBusy = false;
    if (DragFrom == 0 || over == 0) {
        return;
    }
    DragTo = over;
    const std::string& target = m_game.provinces[DragTo].abbrev;
    if (!MayStand(m_game, m_game.units[DragUnit].type, target)) {
        setPointer(Pointer::NoDrop);
        return;
    }
    setPointer(Pointer::CrossHair);
    for (int u = 1; u <= m_game.units.count(); ++u) {
        if (u != DragUnit && SameProvince(m_game.units[u].location, target)) {
            setPointer(Pointer::NoDrop);
        }
    }
}

void MapInteraction::EndUnitDrag() {
    const bool dragging = DragFrom != 0 && DragTo != 0 && DragUnit != 0;
    const bool refused = dragging && m_pointer == Pointer::NoDrop;
    cancelDrag();
    if (dragging && !refused) {
        const QString step = tr("move of %1").arg(unitName(m_game.units[DragUnit]));
        m_game.units[DragUnit].location = m_game.provinces[DragTo].abbrev;
        emit positionChanged(step);
    } else if (refused) {
        emit dropRefused(DragUnit, DragTo);
    }
}

void MapInteraction::cancelDrag() {
    DragFrom = 0;
    setPointer(Pointer::Default);
    emit dragEnded();
}

QString MapInteraction::unitName(const Unit& unit) {
    return QString::fromStdString(unit.type + "(" + unit.location + ")");
}

QString MapInteraction::refusedUnitName() const {
    const int unit = FindUnitAt(m_game, m_panels.orders->entry().refusedUnit);
    return unit != 0 ? unitName(m_game.units[unit]) : QString();
}

// The editor may remove units, so a drag still under way (a right press while the left
// button drags) ends here rather than move a unit by a stale index.
void MapInteraction::EditUnitAt(QPointF at) {
    cancelDrag();
    const int province = ProvinceAt(at);
    if (province == 0) {
        return;
    }
    const std::string& location = m_game.provinces[province].abbrev;
    const int unit = FindUnitAt(m_game, location);
    Unit editedUnit;
    if (unit != 0) {
        editedUnit = m_game.units[unit];
    } else if (m_game.units.full()) {
        m_questions().tell("The board already holds " + std::to_string(kMaxUnits) +
                               " units, as many as a game can have: no unit can be added.",
                           Questions::Icon::Exclamation);
        return;
    } else {
        editedUnit.location = location;
    }
    m_editors->editUnit(editedUnit);
    QString step;
    if (unit == 0) {
        step = tr("new unit %1").arg(unitName(editedUnit));
    } else if (editedUnit.type.empty()) {
        step = tr("removal of %1").arg(unitName(m_game.units[unit]));
    } else {
        step = tr("edit of %1").arg(unitName(m_game.units[unit]));
    }
    storeEditedUnit(m_game, unit, editedUnit);
    emit positionChanged(step);
}

void MapInteraction::EditProvinceAt(QPointF at) {
    const int province = ProvinceAt(at);
    if (province == 0) {
        return;
    }
    Province editedProvince = m_game.provinces[province];
    m_editors->editProvince(editedProvince);
    m_game.provinces[province] = editedProvince;
    emit provinceEdited(tr("edit of %1").arg(QString::fromStdString(editedProvince.abbrev)));
}

void MapInteraction::ShowClickInfo(QPointF at) {
    const double width = picMap->scaleWidth();
    const ClickInfo info = wem::ShowClickInfo(m_game, at.x(), at.y(), width, picMap->scaleHeight(),
                                              m_surface.textHeight(QStringLiteral("O")));
    QPalette colours = lblRightClickInfo->palette();
    colours.setColor(QPalette::Window, view::toQColor(info.background));
    colours.setColor(QPalette::WindowText, view::toQColor(info.text));
    lblRightClickInfo->setPalette(colours);
    lblRightClickInfo->setText(QString::fromStdString(info.caption));
    lblRightClickInfo->adjustSize();
    // The label keeps its own size at any zoom; it is placed by its size on the map.
    const QTransform toWidget = picMap->twipsToWidget();
    const QSizeF labelSize =
        toWidget.inverted().mapRect(QRectF(QPointF(), lblRightClickInfo->size())).size();
    const QPointF topLeft(clickInfoLeft(info, labelSize.width(), width),
                          clickInfoTop(info, labelSize.height()));
    lblRightClickInfo->move(toWidget.map(topLeft).toPoint());
    lblRightClickInfo->raise();
    lblRightClickInfo->show();
}

} // namespace wem::app
