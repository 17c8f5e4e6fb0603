// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While a press on the map picks a place (orders, retreats and adjustments being entered,
// units or provinces being edited), the place that a click would pick now is outlined under
// the pointer, by the hit test of the map's presses with the target the press awaits. The
// outline goes when the pointer leaves the map or no press picks a place, and follows the
// pointer when the map moves or grows under it (a zoom with the keys, a scroll).

#include "map/MapMode.h"

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

namespace wem::app {

class MapInteraction;
class MapPicture;
class PlaceShapes;

class PointerOutline : public QObject {
    Q_OBJECT
public:
    // `mode` reads the menus' check marks.
    PointerOutline(MapPicture& picMap, const MapInteraction& interaction, const PlaceShapes& shapes,
                   std::function<MapMode()> mode, QObject* parent);

    // The location outlined, 0 for none.
    int place() const { return m_place; }

    // Looks again at the place under the pointer: what a click picks may have changed.
    void refresh();

signals:
    void placeChanged(int record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPointer();
    void pointerAt(QPointF at);
    void show(int record);

    MapPicture& m_picMap;
    const MapInteraction& m_interaction;
    const PlaceShapes& m_shapes;
    std::function<MapMode()> m_mode;
    std::optional<QPointF> m_pointer;
    int m_place = 0;
};

} // namespace wem::app
