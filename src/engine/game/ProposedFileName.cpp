#include "game/ProposedFileName.h"

#include "model/Game.h"

#include <cctype>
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

char fileNameCharacter(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
        return '_';
    }
    return static_cast<char>(std::tolower(byte));
}

std::string lastCharacters(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace

std::string ProposedGameFileName(const Game& game) {
    std::string name;
    for (char c : trimmed(game.title).substr(0, 3)) {
        name += fileNameCharacter(c);
    }
    name += '_';
    if (!game.season.empty()) {
        name += fileNameCharacter(game.season.front());
    }
    name += lastCharacters(std::to_string(game.year), 2);
    name += ".wem";
    return name;
}

} // namespace wem
