// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultPlacesOverlay.h"

#include "map/MapPicture.h"
#include "map/PlaceShapes.h"
#include "results/ResultsPane.h"

namespace wem::app {

const QColor ResultPlacesOverlay::kUnitColour(255, 110, 0);
const QColor ResultPlacesOverlay::kDestinationColour(200, 0, 160);

ResultPlacesOverlay::ResultPlacesOverlay(const ResultsPane& pane, const PlaceShapes& shapes,
                                         MapPicture& picMap, QObject* parent)
    : QObject(parent), m_shapes(shapes), m_picMap(picMap) {
    connect(&pane, &ResultsPane::placesChosen, this, &ResultPlacesOverlay::showPlaces);
}

void ResultPlacesOverlay::showPlaces(const QList<int>& units, const QList<int>& destinations) {
    const QSize mapSize = m_picMap.mapSize();
    QList<MapPicture::Outline> outlines;
    for (int unit : units) {
        outlines.append({m_shapes.of(unit, mapSize), kUnitColour, false});
    }
    for (int destination : destinations) {
        outlines.append({m_shapes.of(destination, mapSize), kDestinationColour, true});
    }
    m_picMap.setOutlines(MapPicture::Overlay::Results, outlines);
}

} // namespace wem::app
