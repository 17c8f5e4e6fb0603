// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of a location for drawing it over the map: the outline of its province, traced
// from the province picture, with a ring round the unit point of a coast; a ring alone
// round the location's unit point when the map has no province picture.

#include "map/ProvinceOutlines.h"

#include <QPainterPath>
#include <QSize>

namespace wem {
struct Game;
}

namespace wem::app {

class PlaceShapes {
public:
    explicit PlaceShapes(const Game& game) : m_game(game) {}

    // The picture of the map's bitmap size, or none.
    void setProvinceIndex(const ProvinceIndex* index);

    // In map pixels on a map of mapSize pixels; empty for 0 or a record outside the table.
    QPainterPath of(int record, QSize mapSize) const;

private:
    const Game& m_game;
    ProvinceOutlines m_outlines;
};

} // namespace wem::app
