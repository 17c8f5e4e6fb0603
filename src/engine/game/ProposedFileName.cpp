// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ProposedFileName.h"

#include "model/Game.h"
#include "model/TextEncoding.h"

#include <string_view>

namespace wem {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Characters beyond ASCII stay, whole; control characters and those that some file systems
// refuse become "_".
std::string fileNameCharacters(std::string_view text) {
    std::string name;
    for (char c : SmallLetters(text)) {
        const bool refused = static_cast<unsigned char>(c) < 32 ||
                             std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += refused ? '_' : c;
    }
    return name;
}

std::string lastCharacters(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace

std::string ProposedGameFileName(const Game& game) {
    std::string name = fileNameCharacters(FirstCharacters(trimmed(game.title), 3));
    name += '_';
    name += fileNameCharacters(FirstCharacters(game.season, 1));
    name += lastCharacters(std::to_string(game.year), 2);
    name += ".wem";
    return name;
}

} // namespace wem
