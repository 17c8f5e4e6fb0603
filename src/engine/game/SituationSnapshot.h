// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a game file keeps of a situation, taken when the situation was last opened or
// saved, so the window can tell whether there is unsaved work before it is replaced, and
// taken before and after each change, so Undo can put the situation back.

#include "model/Game.h"

#include <string>
#include <vector>

namespace wem {

class SituationSnapshot {
public:
    explicit SituationSnapshot(const Game& game);

    bool operator==(const SituationSnapshot&) const = default;

    // Makes the game's situation the one taken. The map data, the unit colours, the retreat
    // and adjustment lists and the working tables stay as they are.
    void restore(Game& game) const;

private:
    struct UnitFields {
        std::string country, type, location, status, dislodgedFrom, origin;
        bool operator==(const UnitFields&) const = default;
    };
    struct ProvinceFields {
        std::string owner, ownerAtStart;
        bool retreatOpen;
        bool operator==(const ProvinceFields&) const = default;
    };

    std::string m_title;
    std::string m_season;
    int m_year;
    std::string m_stage;
    std::vector<UnitFields> m_units;
    std::vector<ProvinceFields> m_provinces;
    std::vector<std::string> m_orderLines;
    std::vector<std::string> m_gameText;
    std::vector<std::string> m_players;
};

} // namespace wem
