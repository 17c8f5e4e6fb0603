// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderSyntax.h"

#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "model/OrderText.h"

#include <string>
#include <string_view>

namespace wem {

namespace {

bool isUnitType(const std::string& type) {
    return type == "A" || type == "F";
}

bool isCountry(const Game& game, const std::string& abbrev) {
    return FindCountry(game, abbrev) != 0;
}

bool isProvince(const Game& game, const std::string& abbrev) {
    return FindProvince(game, abbrev) != 0;
}

// The supported or convoyed unit, its second kind and the destination of its move.
void splitSecondUnit(Order& order, FieldCutter& cutter) {
    const std::string_view rest = cutter.rest();
    if (rest.find('(') < rest.find(' ')) {
        order.country2 = order.country; // no country written: one's own unit
    } else {
        order.country2 = cutter.takeUpTo(' ');
    }
    order.unitType2 = cutter.takeUpTo('(');
    order.location2 = cutter.takeUpTo(')');
    order.kind2 = cutter.takeUpTo(' ');
    if (order.kind == "S") {
        order.kind2 = upperCase(order.kind2);
    }
    if (order.kind == "C" || order.kind2 == "-") {
        order.dest2 = cutter.peekUpTo(' ');
    }
}

bool isWellFormedSupport(const Game& game, const Order& order) {
    if (!isCountry(game, order.country2) || !isUnitType(order.unitType2) ||
        !isProvince(game, order.location2)) {
        return false;
    }
    if (order.kind2 == "HOLD") {
        return true;
    }
    return order.kind2 == "-" && isProvince(game, order.dest2);
}

// A convoying fleet stands in a sea province, whose abbreviation is all capitals.
bool isWellFormedConvoy(const Game& game, const Order& order) {
    return isCountry(game, order.country2) && order.unitType == "F" &&
           order.location == upperCase(order.location) && order.unitType2 == "A" &&
           isProvince(game, order.location2) && order.kind2 == "-" && isProvince(game, order.dest2);
}

// Removes `word` (in any letter case) and the blanks before it from the end of `text`;
// false when the text does not end so.
bool dropLastWord(std::string_view& text, std::string_view word) {
    if (text.size() <= word.size() || upperCase(text.substr(text.size() - word.size())) != word) {
        return false;
    }
    text.remove_suffix(word.size());
    const std::size_t kept = text.find_last_not_of(' ');
    if (kept == text.size() - 1) {
        return false; // the word is the end of a longer one
    }
    text.remove_suffix(text.size() - (kept == std::string_view::npos ? 0 : kept + 1));
    return true;
}

bool isWellFormed(const Game& game, const Order& order) {
    if (!isCountry(game, order.country) || !isUnitType(order.unitType) ||
        !isProvince(game, order.location)) {
        return false;
    }
    if (order.kind == "-") {
        return isProvince(game, order.location2);
    }
    if (order.kind == "HOLD") {
        return true;
    }
    if (order.kind == "S") {
        return isWellFormedSupport(game, order);
    }
    if (order.kind == "C") {
        return isWellFormedConvoy(game, order);
    }
    return false;
}

} // namespace

void SplitOrder(Order& order) {
    order.text = trimBlanks(order.text);
    FieldCutter cutter(order.text);
    order.country2.clear();
    order.unitType2.clear();
    order.location2.clear();
    order.kind2.clear();
    order.dest2.clear();
    order.unitIndex = 0;

    order.country = cutter.takeUpTo(' ');
    order.unitType = cutter.takeUpTo('(');
    order.location = cutter.takeUpTo(')');
    order.kind = upperCase(cutter.takeUpTo(' '));
    if (order.kind == "-") {
        order.location2 = cutter.peekUpTo(' ');
    } else if (order.kind == "S" || order.kind == "C") {
        splitSecondUnit(order, cutter);
    }
    order.result.clear();
    order.failed = false;
    order.valid = true;
}

bool SaysViaConvoy(const Order& order) {
    std::string_view text = order.text;
    return order.kind == "-" && dropLastWord(text, "CONVOY") && dropLastWord(text, "VIA") &&
           !text.empty() && text.back() != '-';
}

void SplitOrders(Game& game) {
    for (Order& order : game.orders) {
        SplitOrder(order);
    }
}

bool CheckOrderSyntax(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        if (isWellFormed(game, order)) {
            continue;
        }
        RejectOrder(order, "syntax error");
        if (!questions.askYesNo(continueQuestion(order.text, "syntax error."),
                                Questions::Icon::Exclamation)) {
            return false;
        }
    }
    return true;
}

} // namespace wem
