// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeasonControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wem {

namespace {

constexpr std::array<const char*, 4> kStages = {"moves", "retreats", "adjustments", "finished"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest start of the text that reads as a decimal number: sign, digits, a decimal
// point with digits, an exponent. Empty when no digit is found.
std::string leadingNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) {
        return {};
    }
    std::string number;
    auto take = [&](auto accepts) {
        while (at < text.size() && accepts(text[at])) {
            number += text[at++];
        }
    };
    if (text[at] == '+' || text[at] == '-') {
        number += text[at++];
    }
    const std::size_t signLength = number.size();
    take(isDigit);
    if (at < text.size() && text[at] == '.') {
        number += text[at++];
        take(isDigit);
    }
    const bool hasDigits = std::any_of(number.begin() + static_cast<std::ptrdiff_t>(signLength),
                                       number.end(), isDigit);
    if (!hasDigits) {
        return {};
    }
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (text[exponent] == '+' || text[exponent] == '-') {
            ++exponent;
        }
        if (exponent < text.size() && isDigit(text[exponent])) {
            number += text.substr(at, exponent - at);
            at = exponent;
            take(isDigit);
        }
    }
    return number;
}

} // namespace

int ReadYear(ItemReader& reader) {
    const int year = reader.readInteger();
    if (!reader.failed() && (year < kFirstYear || year > kLastYear)) {
        reader.fail("the year " + std::to_string(year) + " is not between " +
                    std::to_string(kFirstYear) + " and " + std::to_string(kLastYear));
    }
    return year;
}

bool NextSeason(Game& game, Questions& questions) {
    if (game.season != "Spring" && game.year >= kLastYear) {
        questions.tell("There is no next season: " + std::to_string(kLastYear) +
                           " is the last year a game can hold.",
                       Questions::Icon::Exclamation);
        return false;
    }
    if (game.season == "Spring") {
        game.season = "Autumn";
    } else {
        game.season = "Spring";
        ++game.year;
    }
    game.stage = "moves";
    game.orderList.clear();
    game.orders.clear();
    game.gameText.clear();
    return true;
}

int seasonItemFor(std::string_view season) {
    return season == "Spring" ? 0 : 1;
}

int stageItemFor(std::string_view stage) {
    for (std::size_t item = 0; item < kStages.size(); ++item) {
        if (stage == kStages[item]) {
            return static_cast<int>(item);
        }
    }
    return -1;
}

int yearFromText(std::string_view text) {
    const std::string number = leadingNumber(text);
    if (number.empty()) {
        return 0;
    }
    const double value = std::floor(std::strtod(number.c_str(), nullptr));
    return static_cast<int>(std::clamp(value, double{kFirstYear}, double{kLastYear}));
}

void applySeasonEdit(Game& game, int seasonItem, std::string_view yearText, int stageItem) {
    game.season = kSeasonItems[seasonItem == 0 ? 0 : 1];
    game.year = yearFromText(yearText);
    if (stageItem >= 0 && stageItem < static_cast<int>(kStages.size())) {
        game.stage = kStages[static_cast<std::size_t>(stageItem)];
    }
}

} // namespace wem
