// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small hand-made positions for rules tests: the seven countries, a few provinces, links
// given in both directions, and units. Abbreviations follow the map conventions (three
// characters, seas in capitals, coasts "abc.x" after their province).

#include "model/Countries.h"
#include "model/Game.h"
#include "model/Lookups.h"

#include <string>

namespace wem::test {

class TestBoard {
public:
    TestBoard() { LoadCountries(game); }

    TestBoard& province(const std::string& abbrev) { return centre(abbrev, "", false, ""); }

    // A province with its home country, supply-centre flag and owner.
    TestBoard& centre(const std::string& abbrev, const std::string& home, bool supplyCentre,
                      const std::string& owner) {
        Province p;
        p.abbrev = abbrev;
        p.name = abbrev;
        p.home = home;
        p.supplyCentre = supplyCentre;
        p.owner = owner;
        game.provinces.append(p);
        return *this;
    }

    TestBoard& armyLink(const std::string& a, const std::string& b) {
        link(game.armyLinks, a, b);
        link(game.armyLinks, b, a);
        return *this;
    }

    TestBoard& fleetLink(const std::string& a, const std::string& b) {
        link(game.fleetLinks, a, b);
        link(game.fleetLinks, b, a);
        return *this;
    }

    TestBoard& unit(const std::string& country, const std::string& type,
                    const std::string& location, const std::string& status = "",
                    const std::string& dislodgedFrom = "") {
        Unit u;
        u.country = country;
        u.type = type;
        u.location = location;
        u.status = status;
        u.dislodgedFrom = dislodgedFrom;
        game.units.append(u);
        return *this;
    }

    TestBoard& closed(const std::string& abbrev) {
        game.provinces[FindProvince(game, abbrev)].retreatOpen = false;
        return *this;
    }

    TestBoard& text(const std::string& line) {
        game.gameText.append(line);
        return *this;
    }

    Game game;

private:
    void link(std::array<LinkRow, kMaxProvinces + 1>& links, const std::string& from,
              const std::string& to) {
        LinkRow& row = links[static_cast<std::size_t>(FindProvince(game, from))];
        for (int& entry : row) {
            if (entry == 0) {
                entry = FindProvince(game, to);
                return;
            }
        }
    }
};

} // namespace wem::test
