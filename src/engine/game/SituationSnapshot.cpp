// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SituationSnapshot.h"

#include <algorithm>

namespace wem {

SituationSnapshot::SituationSnapshot(const Game& game)
    : m_title(game.title), m_season(game.season), m_year(game.year), m_stage(game.stage),
      m_orderLines(game.orderList.lines()), m_gameText(game.gameText.begin(), game.gameText.end()) {
    for (const Unit& unit : game.units) {
        m_units.push_back(
            {unit.country, unit.type, unit.location, unit.status, unit.dislodgedFrom, unit.origin});
    }
    for (const Province& province : game.provinces) {
        m_provinces.push_back({province.owner, province.ownerAtStart, province.retreatOpen});
    }
    for (const Country& country : game.countries) {
        m_players.push_back(country.player);
    }
}

void SituationSnapshot::restore(Game& game) const {
    game.title = m_title;
    game.season = m_season;
    game.year = m_year;
    game.stage = m_stage;
    game.units.resize(static_cast<int>(m_units.size()));
    for (int u = 1; u <= game.units.count(); ++u) {
        const UnitFields& fields = m_units[static_cast<std::size_t>(u - 1)];
        game.units[u] = Unit{fields.country, fields.type,          fields.location,
                             fields.status,  fields.dislodgedFrom, fields.origin};
    }
    const int provinces = std::min(game.provinces.count(), static_cast<int>(m_provinces.size()));
    for (int p = 1; p <= provinces; ++p) {
        const ProvinceFields& fields = m_provinces[static_cast<std::size_t>(p - 1)];
        game.provinces[p].owner = fields.owner;
        game.provinces[p].ownerAtStart = fields.ownerAtStart;
        game.provinces[p].retreatOpen = fields.retreatOpen;
    }
    game.orderList.clear();
    for (const std::string& line : m_orderLines) {
        game.orderList.add(line);
    }
    game.gameText.resize(static_cast<int>(m_gameText.size()));
    std::copy(m_gameText.begin(), m_gameText.end(), game.gameText.begin());
    const int countries = std::min(game.countries.count(), static_cast<int>(m_players.size()));
    for (int c = 1; c <= countries; ++c) {
        game.countries[c].player = m_players[static_cast<std::size_t>(c - 1)];
    }
}

} // namespace wem
