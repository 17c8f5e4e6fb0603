// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomSeasons.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/EnterLine.h"

#include <algorithm>

namespace wem::test {

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

int below(Random& random, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

template <class T> const T& pick(Random& random, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(random, static_cast<int>(items.size())))];
}

std::vector<std::string> locations(const Game& game) {
    std::vector<std::string> all;
    for (const Province& province : game.provinces) {
        all.push_back(province.abbrev);
    }
    return all;
}

// Where the type may go from the location by its links.
std::vector<std::string> neighbours(const Game& game, const std::string& type,
                                    const std::string& from) {
    std::vector<std::string> near;
    for (const Province& province : game.provinces) {
        if (IsAdjacent(game, type, from, province.abbrev)) {
            near.push_back(province.abbrev);
        }
    }
    return near;
}

std::string countryAbbrev(Random& random) {
    static const std::vector<std::string> countries = {"ENG", "FRA", "GER", "RUS",
                                                       "TUR", "AUS", "ITA"};
    return pick(random, countries);
}

void placeUnits(Game& game, Random& random) {
    const int wanted = 10 + below(random, 25);
    std::vector<std::string> all = locations(game);
    std::shuffle(all.begin(), all.end(), random);
    for (const std::string& location : all) {
        if (game.units.count() == wanted || FindUnitAt(game, location) != 0) {
            continue;
        }
        Unit unit;
        unit.country = countryAbbrev(random);
        unit.type = MayStand(game, "A", location) && below(random, 3) != 0 ? "A" : "F";
        unit.location = location;
        if (MayStand(game, unit.type, location)) {
            game.units.append(unit);
        }
    }
}

void setOwners(Game& game, Random& random) {
    for (Province& province : game.provinces) {
        province.owner =
            province.supplyCentre && below(random, 4) != 0 ? countryAbbrev(random) : "";
    }
}

// The supported or convoyed unit as a line names it: its country left out for one's own.
std::string secondUnit(const Unit& by, const Unit& unit) {
    return (unit.country == by.country ? "" : unit.country + " ") + unit.type + "(" +
           unit.location + ") ";
}

std::string destinationFor(const Game& game, const Unit& unit, Random& random) {
    const std::vector<std::string> near = neighbours(game, unit.type, unit.location);
    if (near.empty() || below(random, 6) == 0) {
        return pick(random, locations(game));
    }
    return pick(random, near);
}

std::string moveLine(const Game& game, const Unit& unit, Random& random) {
    return unitDescription(unit) + " - " + destinationFor(game, unit, random);
}

std::string supportLine(const Game& game, const Unit& unit, const Unit& other, Random& random) {
    const std::string head = unitDescription(unit) + " S " + secondUnit(unit, other);
    return below(random, 3) == 0 ? head + "hold"
                                 : head + "- " + destinationFor(game, other, random);
}

std::string convoyLine(const Game& game, const Unit& unit, const Unit& army, Random& random) {
    return unitDescription(unit) + " C " + secondUnit(unit, army) + "- " +
           pick(random, locations(game));
}

// A line written wrongly: small letters, a unit that is not there, a blank before the
// bracket, no country, a sea area in small letters.
std::string mistakenLine(const Game& game, const Unit& unit, Random& random) {
    const std::string line = moveLine(game, unit, random);
    switch (below(random, 5)) {
    case 0:
        return lowerCase(line);
    case 1:
        return unit.country + " " + unit.type + "(" + pick(random, locations(game)) + ") hold";
    case 2:
        return unit.country + " " + unit.type + " (" + unit.location + ") hold";
    case 3:
        return line.substr(4);
    default:
        return unitDescription(unit) + " - " + lowerCase(pick(random, locations(game)));
    }
}

// A hold, a move (towards a unit half the time), a convoy or a mistake.
std::string firstLine(const Game& game, const Unit& unit, Random& random) {
    const Unit& other = game.units[1 + below(random, game.units.count())];
    const int choice = below(random, 100);
    if (choice < 20) {
        return unitDescription(unit) + " hold";
    }
    if (choice < 50) {
        for (const std::string& near : neighbours(game, unit.type, unit.location)) {
            if (FindUnitAt(game, near) != 0) {
                return unitDescription(unit) + " - " + near; // an attack
            }
        }
    }
    if (choice < 70) {
        return moveLine(game, unit, random);
    }
    if (choice < 80 && unit.type == "F") {
        return convoyLine(game, unit, other, random);
    }
    if (choice < 90) {
        return supportLine(game, unit, other, random);
    }
    return mistakenLine(game, unit, random);
}

// A support of the move or hold another unit was given, so that attacks succeed.
std::string supportOfLine(const Unit& unit, const Unit& other, const std::string& otherLine) {
    const std::size_t move = otherLine.find(" - ");
    const std::string head = unitDescription(unit) + " S " + secondUnit(unit, other);
    if (move != std::string::npos) {
        return head + "-" + otherLine.substr(move + 2);
    }
    return head + "hold";
}

// Half the time a unit whose line the unit could support (a move into a province it can
// reach, most often), 0 for none.
int supportedUnit(const Game& game, const std::vector<std::string>& lines, int u, Random& random) {
    if (below(random, 2) == 0) {
        return 0;
    }
    const Unit& unit = game.units[u];
    for (int other = 1; other <= game.units.count(); ++other) {
        const std::string& line = lines[static_cast<std::size_t>(other)];
        const std::size_t move = line.find(" - ");
        if (other == u || line.empty() || move == std::string::npos) {
            continue;
        }
        const std::string into = line.substr(move + 3, 3);
        for (const std::string& near : neighbours(game, unit.type, unit.location)) {
            if (near.compare(0, 3, into) == 0 && below(random, 4) != 0) {
                return other;
            }
        }
    }
    return 0;
}

// A build or disband whose keyword is misspelt, for a unit that stands there or not: the
// resolution rejects its form and then tests it as a disband.
std::string misspeltAdjustment(const Game& game, Random& random) {
    static const std::vector<std::string> keywords = {"biuld", "disbnad", "bulid"};
    const std::string keyword = pick(random, keywords);
    if (below(random, 2) == 0 && !game.units.empty()) {
        const Unit& unit = game.units[1 + below(random, game.units.count())];
        return unit.country + " " + keyword + " " + unit.type + "(" + unit.location + ")";
    }
    return countryAbbrev(random) + " " + keyword + " " + (below(random, 2) == 0 ? "A(" : "F(") +
           pick(random, locations(game)) + ")";
}

void enterLines(SortedList& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EnterLine(list, line);
    }
}

} // namespace

Game RandomMovementSeason(const Game& map, Random& random) {
    Game game = map;
    game.season = below(random, 2) == 0 ? "Spring" : "Autumn";
    game.stage = "moves";
    placeUnits(game, random);
    setOwners(game, random);
    const int units = game.units.count();
    std::vector<std::string> lines(static_cast<std::size_t>(units) + 1);
    for (int u = 1; u <= units; ++u) {
        if (below(random, 12) != 0) { // else left without an order
            lines[static_cast<std::size_t>(u)] = firstLine(game, game.units[u], random);
        }
    }
    for (int u = 1; u <= units; ++u) {
        const int other = supportedUnit(game, lines, u, random);
        if (other != 0) {
            lines[static_cast<std::size_t>(u)] = supportOfLine(
                game.units[u], game.units[other], lines[static_cast<std::size_t>(other)]);
        }
    }
    for (int u = 1; u <= units; ++u) {
        const Unit& unit = game.units[u];
        if (below(random, 20) == 0) {
            lines.push_back(unit.country + "  " + unit.type + "(" + unit.location + ") hold");
        }
    }
    enterLines(game.orderList, lines);
    return game;
}

std::vector<std::string> RandomRetreatLines(const Game& game, Random& random) {
    std::vector<std::string> lines;
    for (const Unit& unit : game.units) {
        if (unit.status != "dislodged") {
            continue;
        }
        const std::string head = unitDescription(unit);
        switch (below(random, 8)) {
        case 0:
            break; // no line
        case 7:
            lines.push_back(head + " retraet " + destinationFor(game, unit, random)); // a typo
            break;
        case 6:
            lines.push_back(head + " retreat " + unit.dislodgedFrom);
            break;
        case 1:
            lines.push_back(head + " disband");
            break;
        case 2:
            lines.push_back(head + " retreat " + pick(random, locations(game)));
            break;
        case 3:
            lines.push_back(lowerCase(head) + " retreat " + destinationFor(game, unit, random));
            break;
        default:
            lines.push_back(head + " retreat " + destinationFor(game, unit, random));
        }
    }
    return lines;
}

std::vector<std::string> RandomAdjustmentLines(const Game& game, Random& random) {
    std::vector<std::string> lines;
    for (const Province& province : game.provinces) {
        if (province.supplyCentre && below(random, 3) == 0) {
            const std::string country =
                province.home.empty() ? countryAbbrev(random) : province.home;
            lines.push_back(country + " build " + (below(random, 3) == 0 ? "F(" : "A(") +
                            province.abbrev + ")");
        }
    }
    for (const Unit& unit : game.units) {
        if (below(random, 5) == 0) {
            lines.push_back(unit.country + " disband " + unit.type + "(" + unit.location + ")");
        }
    }
    if (below(random, 3) == 0) {
        lines.push_back("ENG build a(lon)");
    }
    if (below(random, 3) == 0) {
        lines.push_back("eng disband F(lon)");
    }
    if (below(random, 2) == 0) {
        lines.push_back(misspeltAdjustment(game, random));
    }
    if (!lines.empty() && below(random, 3) == 0) {
        lines.push_back(lines.front() + " again"); // a second order in one province
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

} // namespace wem::test
