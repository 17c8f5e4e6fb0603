// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of a location for drawing it over the map: the outline of its province, traced
// from the province picture, with a ring round the unit point of a coast; a ring alone
// round the location's unit point when the map has no province picture.

#include "map/ProvinceOutlines.h"

#include <QPainterPath>
#include <QSize>
#include <optional>

namespace wem {
struct Game;
}

namespace wem::app {

class PlaceShapes {
public:
    explicit PlaceShapes(const Game& game) : m_game(game) {}

    // The picture of the map's bitmap size, or none; it must live while it is set. The
    // outlines are traced from it when a shape is first asked for, not at start-up.
    void setProvinceIndex(const ProvinceIndex* index);

    // In map pixels on a map of mapSize pixels; empty for 0 or a record outside the table.
    QPainterPath of(int record, QSize mapSize) const;

private:
    const ProvinceOutlines& outlines() const;

    const Game& m_game;
    const ProvinceIndex* m_index = nullptr;
    mutable std::optional<ProvinceOutlines> m_outlines;
};

} // namespace wem::app
