// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/OutputFileName.h"

#include "model/Game.h"

#include <cctype>

namespace wem {

std::string ProposedOutputFileName(const Game& game, std::string_view extension) {
    std::string name;
    if (!game.season.empty()) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(game.season.front())));
    }
    const std::string year = std::to_string(game.year);
    name += year.size() <= 2 ? year : year.substr(year.size() - 2);
    name += extension;
    return name;
}

} // namespace wem
