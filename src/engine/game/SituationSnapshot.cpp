#include "game/SituationSnapshot.h"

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

} // namespace wem
