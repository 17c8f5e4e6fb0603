// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Outlines on the map the places of the lines chosen in the Results pane: each unit's
// province in one colour, each destination dashed in another. Drawn over the map by
// picMap, never into the map's image.

#include <QList>
#include <QObject>

namespace wem::app {

class MapPicture;
class PlaceShapes;
class ResultsPane;

class ResultPlacesOverlay : public QObject {
    Q_OBJECT
public:
    static const QColor kUnitColour;
    static const QColor kDestinationColour;

    ResultPlacesOverlay(const ResultsPane& pane, const PlaceShapes& shapes, MapPicture& picMap,
                        QObject* parent);

    void showPlaces(const QList<int>& units, const QList<int>& destinations);

private:
    const PlaceShapes& m_shapes;
    MapPicture& m_picMap;
};

} // namespace wem::app
