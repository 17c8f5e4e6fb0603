// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/PlaceShapes.h"

#include "model/Game.h"
#include "model/Lookups.h"

namespace wem::app {

namespace {

// Just beyond a fleet's corners, so the ring shows round the symbol.
constexpr double kRingPixels = 13.0;

} // namespace

void PlaceShapes::setProvinceIndex(const ProvinceIndex* index) {
    m_index = index;
    m_outlines.reset();
}

const ProvinceOutlines& PlaceShapes::outlines() const {
    if (!m_outlines) {
        m_outlines = m_index != nullptr ? ProvinceOutlines(*m_index) : ProvinceOutlines();
    }
    return *m_outlines;
}

QPainterPath PlaceShapes::of(int record, QSize mapSize) const {
    if (record <= 0 || record > m_game.provinces.count()) {
        return {};
    }
    const Province& place = m_game.provinces[record];
    QPainterPath shape = outlines().of(FindProvince(m_game, ProvinceKey(place.abbrev)));
    if (shape.isEmpty() || IsCoast(place.abbrev)) {
        shape.addEllipse(QPointF(place.x2 * mapSize.width(), place.y2 * mapSize.height()),
                         kRingPixels, kRingPixels);
    }
    return shape;
}

} // namespace wem::app
