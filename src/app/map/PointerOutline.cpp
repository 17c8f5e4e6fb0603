// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/PointerOutline.h"

#include "map/MapInteraction.h"
#include "map/MapPicture.h"
#include "map/PlaceShapes.h"

#include <QCursor>
#include <QEvent>
#include <QPalette>

namespace wem::app {

namespace {

bool picksPlaces(MapMode mode) {
    switch (mode) {
    case MapMode::EnterOrders:
    case MapMode::EnterRetreats:
    case MapMode::EnterAdjustments:
    case MapMode::EditUnits:
    case MapMode::EditProvinces:
        return true;
    default:
        return false;
    }
}

} // namespace

PointerOutline::PointerOutline(MapPicture& picMap, const MapInteraction& interaction,
                               const PlaceShapes& shapes, std::function<MapMode()> mode,
                               QObject* parent)
    : QObject(parent), m_picMap(picMap), m_interaction(interaction), m_shapes(shapes),
      m_mode(std::move(mode)) {
    connect(&picMap, &MapPicture::hovered, this, &PointerOutline::pointerAt);
    connect(&picMap, &MapPicture::mouseDown, this, &PointerOutline::refresh);
    connect(&picMap, &MapPicture::mouseUp, this, &PointerOutline::refresh);
    connect(&picMap, &MapPicture::left, this, [this] {
        m_pointer.reset();
        show(0);
    });
    picMap.installEventFilter(this);
}

bool PointerOutline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_picMap &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        followPointer();
    }
    return QObject::eventFilter(watched, event);
}

// No move event comes when the map moves under a pointer that stands still.
void PointerOutline::followPointer() {
    if (!m_pointer) {
        return;
    }
    const QPoint at = m_picMap.mapFromGlobal(QCursor::pos());
    if (!m_picMap.rect().contains(at)) {
        m_pointer.reset();
        show(0);
        return;
    }
    pointerAt(m_picMap.twipsToWidget().inverted().map(QPointF(at)));
}

void PointerOutline::pointerAt(QPointF at) {
    m_pointer = at;
    refresh();
}

void PointerOutline::refresh() {
    const MapMode mode = m_mode();
    if (!m_pointer || !picksPlaces(mode)) {
        show(0);
        return;
    }
    show(m_interaction.ProvinceAt(*m_pointer, m_interaction.pointerTarget(mode)));
}

void PointerOutline::show(int record) {
    if (record == m_place) {
        return;
    }
    m_place = record;
    QList<MapPicture::Outline> outline;
    if (record != 0) {
        outline.append({m_shapes.of(record, m_picMap.mapSize()),
                        m_picMap.palette().color(QPalette::Highlight), false});
    }
    m_picMap.setOutlines(MapPicture::Overlay::Pointer, outline);
    emit placeChanged(record);
}

} // namespace wem::app
