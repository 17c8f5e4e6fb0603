// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While a unit is dragged in Edit units, its symbol follows the pointer: picMap draws it
// over the map, never into it, and it goes when the drag ends, dropped or refused.

#include "game/ViewOptions.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <functional>

namespace wem {
struct Game;
}

namespace wem::app {

class MapInteraction;
class MapPicture;

class DragSymbol : public QObject {
    Q_OBJECT
public:
    // `style` is the map style the symbol is drawn in, as the map is.
    DragSymbol(const Game& game, const MapInteraction& interaction, MapPicture& picMap,
               std::function<MapStyle()> style, QObject* parent);

    // The unit's symbol on a transparent picture of kSymbolPixels map pixels a side, at
    // `resolution` device pixels per map pixel.
    static constexpr int kSymbolPixels = 28;
    static QImage UnitSymbol(const Game& game, MapStyle style, int unit, double resolution);

private:
    void follow(int unit, QPointF at);
    void drop();

    const Game& m_game;
    MapPicture& m_picMap;
    std::function<MapStyle()> m_style;
    int m_unit = 0;
    QImage m_symbol;
    double m_resolution = 1.0;
};

} // namespace wem::app
