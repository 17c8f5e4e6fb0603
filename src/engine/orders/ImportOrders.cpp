#include "orders/ImportOrders.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

namespace wem {

namespace {

// The last country whose name the line holds (any letter case) becomes the current one.
void followHeading(const Game& game, const std::string& line, std::string& currentCountry) {
    const std::string upperLine = upperCase(line);
    for (const Country& country : game.countries) {
        if (upperLine.find(upperCase(country.name)) != std::string::npos) {
            currentCountry = country.abbrev;
        }
    }
}

// Drops quotation marks around and after the order, and the brackets of a failed order
// copied from the game text.
std::string orderPartOf(const std::string& line) {
    std::string text = trimBlanks(line);
    if (!text.empty() && text.front() == '"') {
        text = trimBlanks(text.substr(1));
    }
    const auto quote = text.find('"');
    if (quote != std::string::npos) {
        text = trimBlanks(text.substr(0, quote));
    }
    const auto open = text.find('[');
    const auto close = text.find(']');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        text = text.substr(open + 1, close - open - 1);
    }
    return trimBlanks(text);
}

bool looksLikeOrder(const std::string& line) {
    const std::string rest = trimBlanks(line.size() > 3 ? line.substr(3) : "");
    const bool unitFollows = rest.empty() || rest.front() == 'A' || rest.front() == 'F';
    const bool namesUnit =
        line.find("A(") != std::string::npos || line.find("F(") != std::string::npos;
    return unitFollows && namesUnit;
}

} // namespace

int ImportOrders(const Game& game, const std::vector<std::string>& lines, OrderBox& box) {
    std::string currentCountry;
    int entered = 0;
    for (const std::string& fileLine : lines) {
        followHeading(game, fileLine, currentCountry);
        std::string line = orderPartOf(fileLine);
        bool hasCountry = FindCountry(game, line.substr(0, 3)) != 0;
        if (!hasCountry && !currentCountry.empty()) {
            line = currentCountry + " " + line;
            hasCountry = true;
        }
        if (hasCountry && looksLikeOrder(line)) {
            box.setText(line);
            entered += box.enter() ? 1 : 0;
        }
    }
    return entered;
}

} // namespace wem
