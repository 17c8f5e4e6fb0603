// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PositionEdits.h"

#include "model/Lookups.h"

namespace wem {

void applyUnitChoice(Unit& edited, const UnitChoice& choice) {
    if (choice.dislodged) {
        edited.status = "dislodged";
        edited.dislodgedFrom.clear();
    } else {
        edited.status.clear();
    }
    edited.type = choice.type;
    if (!choice.type.empty()) {
        edited.country = choice.country;
    }
}

bool storeEditedUnit(Game& game, int unit, const Unit& edited) {
    if (unit == 0) {
        return edited.type.empty() || game.units.append(edited);
    }
    if (edited.type.empty()) {
        game.units.removeAt(unit);
    } else {
        game.units[unit] = edited;
    }
    return true;
}

std::string provincePartOf(const Game& game, const Province& province) {
    if (IsCoast(province.abbrev)) {
        return "Coast of " + std::string(ProvinceKey(province.abbrev));
    }
    if (!province.home.empty()) {
        const int country = FindCountry(game, province.home);
        return "Part of: " + (country != 0 ? game.countries[country].name : province.home);
    }
    return MayStand(game, "A", province.abbrev) ? "Neutral" : "Sea";
}

void applyProvinceChoice(const Game& game, Province& edited, int position, bool openForRetreat) {
    edited.owner = position >= 1 && position <= game.countries.count()
                       ? game.countries[position].abbrev
                       : std::string();
    edited.retreatOpen = openForRetreat;
}

} // namespace wem
