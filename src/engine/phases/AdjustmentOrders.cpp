// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentOrders.h"

#include "model/CentreCounts.h"
#include "model/Lookups.h"
#include "model/OrderRecords.h"
#include "model/OrderText.h"

#include <string>
#include <vector>

namespace wem {

namespace {

struct Rejection {
    const char* result = nullptr; // nullptr: the order passes
    const char* reason = nullptr;
};

bool reject(Order& order, const Rejection& rejection, Questions& questions) {
    RejectOrder(order, rejection.result);
    return questions.askYesNo(continueQuestion(order.text, rejection.reason),
                              Questions::Icon::Warning);
}

bool isWellFormed(const Game& game, const Order& order) {
    return FindCountry(game, order.country) != 0 &&
           (order.unitType == "F" || order.unitType == "A") &&
           FindProvince(game, order.location) != 0 &&
           (order.kind == "DISBAND" || order.kind == "BUILD");
}

// The province record that holds the supply-centre data of a location: the location
// itself, or for a coast the province of its first three letters. 0 when there is none.
int centreOf(const Game& game, int location) {
    const std::string& abbrev = game.provinces[location].abbrev;
    return abbrev.size() > 3 ? FindProvince(game, ProvinceKey(abbrev)) : location;
}

Rejection checkBuild(const Game& game, const Order& order, int location) {
    const int centre = centreOf(game, location);
    if (centre == 0 || game.provinces[centre].home != order.country ||
        !game.provinces[centre].supplyCentre) {
        return {"not a home centre", "not home centre."};
    }
    if (game.provinces[centre].owner != order.country) {
        return {"centre not owned", "centre not owned."};
    }
    if (FindUnitAt(game, order.location) != 0) {
        return {"centre not empty1", "centre not empty1."};
    }
    if (!MayStand(game, order.unitType, order.location)) {
        return {"impossible unit", "impossible unit."};
    }
    return {};
}

Rejection checkDisband(const Game& game, const Order& order) {
    const int u = FindUnitAt(game, order.location);
    if (u != 0 && game.units[u].location == order.location &&
        game.units[u].type == order.unitType && game.units[u].country == order.country) {
        return {};
    }
    return {"no such unit", "no such unit."};
}

bool checkAgainstPosition(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        Rejection rejection;
        if (order.kind == "BUILD") {
            const int location = FindProvince(game, order.location);
            if (location == 0) {
                continue;
            }
            rejection = checkBuild(game, order, location);
        } else {
            rejection = checkDisband(game, order);
        }
        if (rejection.result != nullptr && !reject(order, rejection, questions)) {
            return false;
        }
    }
    return true;
}

// Under the WEM rules every pair of orders in one province clashes; which orders take
// part is decided by their state before this pass, so three orders in a province give all
// three pairs. Under the standard rules the first order of a province stands and each
// later one clashes with it.
bool checkClashes(Game& game, Questions& questions, Rules rules) {
    const int count = game.orders.count();
    std::vector<bool> takesPart(static_cast<std::size_t>(count) + 1, false);
    for (int i = 1; i <= count; ++i) {
        takesPart[static_cast<std::size_t>(i)] = game.orders[i].valid;
    }
    for (int i = 1; i < count; ++i) {
        if (!takesPart[static_cast<std::size_t>(i)]) {
            continue;
        }
        for (int j = i + 1; j <= count; ++j) {
            Order& first = game.orders[i];
            Order& second = game.orders[j];
            if (!takesPart[static_cast<std::size_t>(j)] ||
                !SameProvince(first.location, second.location)) {
                continue;
            }
            RejectOrder(second, "clash");
            if (rules == Rules::Wem) {
                RejectOrder(first, "clash");
            } else {
                takesPart[static_cast<std::size_t>(j)] = false;
            }
            if (!questions.askYesNo(continueQuestion(first.text + " clashes with " + second.text),
                                    Questions::Icon::Warning)) {
                return false;
            }
        }
    }
    return true;
}

// The question for a country left with fewer units than centres; true to go on.
bool acceptFewerUnits(const Country& country, Questions& questions) {
    return questions.askYesNo(continueQuestion(country.abbrev + " not enough units."),
                              Questions::Icon::Warning);
}

bool checkCountsByWemRules(Game& game, Questions& questions) {
    for (const Country& country : game.countries) {
        const int surplus = AdjustmentSurplus(game, country.abbrev);
        if (surplus > 0) {
            questions.tell("Error: " + country.abbrev + " too many units.",
                           Questions::Icon::Warning);
            return false;
        }
        if (surplus < 0 && !acceptFewerUnits(country, questions)) {
            return false;
        }
    }
    return true;
}

// The orders are taken one by one in table order: a build only while the country has
// fewer units than centres, a disband only while it has more. Too few disbands are made up
// by the civil disorder rule after the checks.
bool checkCountsByStandardRules(Game& game, Questions& questions) {
    for (const Country& country : game.countries) {
        const int centres = countCentresOwnedBy(game, country.abbrev);
        int units = countUnitsOf(game, country.abbrev);
        for (Order& order : game.orders) {
            if (!order.valid || order.country != country.abbrev) {
                continue;
            }
            if (order.kind == "BUILD" && units < centres) {
                ++units;
            } else if (order.kind == "BUILD") {
                RejectOrder(order, "too many units");
            } else if (order.kind == "DISBAND" && units > centres) {
                --units;
            } else if (order.kind == "DISBAND") {
                RejectOrder(order, "not enough units");
            }
        }
        if (centres > units && !acceptFewerUnits(country, questions)) {
            return false;
        }
    }
    return true;
}

} // namespace

int ValidAdjustmentChange(const Game& game, const std::string& country) {
    int change = 0;
    for (const Order& order : game.orders) {
        if (!order.valid || order.country != country) {
            continue;
        }
        if (order.kind == "BUILD") {
            ++change;
        } else if (order.kind == "DISBAND") {
            --change;
        }
    }
    return change;
}

int AdjustmentSurplus(const Game& game, const std::string& country) {
    return countUnitsOf(game, country) + ValidAdjustmentChange(game, country) -
           countCentresOwnedBy(game, country);
}

void SplitAdjustmentOrder(Order& order) {
    order.text = trimBlanks(order.text);
    FieldCutter cut(order.text);
    order.country = upperCase(cut.takeUpTo(' '));
    order.kind = upperCase(cut.takeUpTo(' '));
    order.unitType = cut.takeUpTo('(');
    order.location = cut.peekUpTo(')');
    order.result.clear();
    order.failed = false;
    order.valid = true;
}

void SplitAdjustmentOrders(Game& game) {
    for (Order& order : game.orders) {
        SplitAdjustmentOrder(order);
    }
}

bool CheckAdjustmentSyntax(Game& game, Questions& questions) {
    for (Order& order : game.orders) {
        if (!isWellFormed(game, order) &&
            !reject(order, {"syntax error", "syntax error."}, questions)) {
            return false;
        }
    }
    return true;
}

bool CheckBuildsAndDisbands(Game& game, Questions& questions, Rules rules) {
    return checkAgainstPosition(game, questions) &&
           (game.orders.count() < 2 || checkClashes(game, questions, rules));
}

bool CheckAdjustmentCounts(Game& game, Questions& questions, Rules rules) {
    return rules == Rules::Standard ? checkCountsByStandardRules(game, questions)
                                    : checkCountsByWemRules(game, questions);
}

} // namespace wem
