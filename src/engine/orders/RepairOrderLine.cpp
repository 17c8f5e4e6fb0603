// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/RepairOrderLine.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/CheckOrderLines.h"
#include "orders/CheckingQuestions.h"
#include "orders/EnterLine.h"
#include "orders/PasteOrder.h"

#include <cctype>

namespace wem {

namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A sea area's abbreviation is all capitals.
bool isSeaArea(const Game& game, const std::string& word) {
    return word == upperCase(word) && FindProvince(game, word) != 0 && !MayStand(game, "A", word);
}

// Every word of three letters that is a sea area in capitals is written so.
std::string seaAreasInCapitals(const Game& game, std::string line) {
    for (std::size_t start = 0; start < line.size();) {
        std::size_t end = start;
        while (end < line.size() && isLetter(line[end])) {
            ++end;
        }
        const std::string word = line.substr(start, end - start);
        if (word.size() == 3 && isSeaArea(game, upperCase(word))) {
            line.replace(start, 3, upperCase(word));
        }
        start = end + 1;
    }
    return line;
}

// The country the line is for: its first word in capitals, else the owner of the unit in
// its first brackets; "" when neither is one.
std::string countryOf(const Game& game, const std::string& line) {
    const std::string first = upperCase(line.substr(0, 3));
    if (FindCountry(game, first) != 0) {
        return first;
    }
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')', open);
    if (open == std::string::npos || close == std::string::npos) {
        return "";
    }
    const int unit = FindUnitAt(game, line.substr(open + 1, close - open - 1));
    return unit != 0 ? game.units[unit].country : "";
}

} // namespace

std::string RepairOrderLine(const Game& game, const std::vector<PasteFix>& fixes,
                            const std::string& line) {
    std::string orderin = seaAreasInCapitals(game, trimBlanks(line));
    const std::string country = countryOf(game, orderin);
    if (country.empty()) {
        return "";
    }
    // A country written in small letters is written in capitals rather than put in front
    // again, where the reader would take its letters for the unit's.
    if (upperCase(orderin.substr(0, 3)) == country) {
        orderin.replace(0, 3, country);
    }
    if (orderin.compare(0, 4, country + " ") != 0) {
        orderin = country + " " + orderin;
    }
    std::string repaired;
    CheckingQuestions questions;
    return PasteOrder(game, fixes, orderin, repaired, questions) ? repaired : "";
}

std::string RepairListLine(const Game& game, const SortedList& lines, int row,
                           const std::vector<PasteFix>& fixes, Rules rules) {
    const std::size_t at = static_cast<std::size_t>(row);
    if (CheckOrderLines(game, lines, rules).verdicts.at(at).empty()) {
        return "";
    }
    const std::string repaired = RepairOrderLine(game, fixes, lines.at(row));
    if (repaired.empty() || repaired == trimBlanks(lines.at(row))) {
        return "";
    }
    SortedList mended = lines;
    mended.removeAt(row);
    const int place = EnterLine(mended, repaired);
    const LineCheck check = CheckOrderLines(game, mended, rules);
    return check.verdicts.at(static_cast<std::size_t>(place)).empty() ? repaired : "";
}

} // namespace wem
