// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/ImportOrders.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

namespace wem {

namespace {

// The last country whose name the line holds (any letter case) becomes the current one.
// True when the line names one.
bool followHeading(const Game& game, const std::string& line, std::string& currentCountry) {
    const std::string upperLine = upperCase(line);
    bool named = false;
    for (const Country& country : game.countries) {
        if (upperLine.find(upperCase(country.name)) != std::string::npos) {
            currentCountry = country.abbrev;
            named = true;
        }
    }
    return named;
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

bool namesUnit(const std::string& line) {
    return line.find("A(") != std::string::npos || line.find("F(") != std::string::npos;
}

bool looksLikeOrder(const std::string& line) {
    const std::string rest = trimBlanks(line.size() > 3 ? line.substr(3) : "");
    const bool unitFollows = rest.empty() || rest.front() == 'A' || rest.front() == 'F';
    return unitFollows && namesUnit(line);
}

} // namespace

int ImportOrders(const Game& game, const std::vector<std::string>& lines, OrderBox& box,
                 SkippedLines* skipped) {
    std::string currentCountry;
    int entered = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& fileLine = lines[n];
        const bool heading = followHeading(game, fileLine, currentCountry) && !namesUnit(fileLine);
        std::string line = orderPartOf(fileLine);
        bool hasCountry = FindCountry(game, line.substr(0, 3)) != 0;
        if (!hasCountry && !currentCountry.empty()) {
            line = currentCountry + " " + line;
            hasCountry = true;
        }
        bool taken = false;
        if (hasCountry && looksLikeOrder(line)) {
            box.setText(line);
            taken = box.enter();
        }
        entered += taken ? 1 : 0;
        if (skipped != nullptr && !taken && !heading && !trimBlanks(fileLine).empty()) {
            skipped->note(static_cast<int>(n) + 1, trimBlanks(fileLine));
        }
    }
    return entered;
}

} // namespace wem
