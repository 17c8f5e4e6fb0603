// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small board for the animation tests: the seven countries and a few provinces with
// unit points on a coarse grid, and game texts written line by line as the resolutions
// write them.

#include "animation/MapPoint.h"
#include "model/Game.h"
#include "model/Lookups.h"

#include <string>
#include <vector>

namespace wem::testing_board {

inline Game animationBoard() {
    Game game;
    for (const char* abbrev : {"ENG", "FRA", "GER", "RUS", "TUR", "AUS", "ITA"}) {
        Country country;
        country.abbrev = abbrev;
        game.countries.append(country);
    }
    struct Place {
        const char* abbrev;
        float x, y;
        bool centre;
    };
    for (const Place& place : {Place{"lon", 0.1f, 0.1f, true}, Place{"wal", 0.1f, 0.5f, false},
                               Place{"yor", 0.5f, 0.1f, false}, Place{"NTH", 0.9f, 0.1f, false},
                               Place{"bel", 0.9f, 0.5f, true}, Place{"par", 0.1f, 0.9f, true},
                               Place{"bur", 0.5f, 0.9f, false}, Place{"mun", 0.9f, 0.9f, true},
                               Place{"spa", 0.3f, 0.7f, true}, Place{"spa.n", 0.3f, 0.6f, false},
                               Place{"MAO", 0.7f, 0.3f, false}}) {
        Province province;
        province.abbrev = place.abbrev;
        province.x2 = place.x;
        province.y2 = place.y;
        province.x1 = place.x + 0.05f;
        province.y1 = place.y + 0.05f;
        province.supplyCentre = place.centre;
        game.provinces.append(province);
    }
    game.season = "Spring";
    game.stage = "finished";
    return game;
}

inline void setGameText(Game& game, const std::vector<std::string>& lines) {
    game.gameText.clear();
    for (const std::string& line : lines) {
        game.gameText.append(line);
    }
}

inline MapPoint unitPointOf(const Game& game, const char* abbrev) {
    const Province& province = game.provinces[FindProvince(game, abbrev)];
    return {province.x2, province.y2};
}

} // namespace wem::testing_board
