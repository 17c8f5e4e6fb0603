// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "model/OrderText.h"
#include "orders/Resolve.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wem::bench {

namespace {

namespace fs = std::filesystem;

const char* const kDataFiles[] = {"prov.dat",     "conna.dat", "connf.dat",
                                  "fixnames.dat", "start.dat", "wemhelp.txt"};
const char* const kBitmaps[] = {"map.bmp", "mapgrey.bmp", "mapbw.bmp"};

[[noreturn]] void stop(const std::string& why) {
    std::fprintf(stderr, "benchmark set-up failed: %s\n", why.c_str());
    std::exit(2);
}

bool holdsBitmaps(const QString& folder) {
    for (const char* bitmap : kBitmaps) {
        if (!QDir(folder).exists(QLatin1String(bitmap))) {
            return false;
        }
    }
    return true;
}

// The data files beside plain bitmaps of the map's size, one colour each.
const QString& plainBitmapFolder(const QString& dataFolder) {
    static const test::TempFolder folder;
    static const QString path = [&dataFolder] {
        for (const char* name : kDataFiles) {
            std::error_code ignored;
            fs::copy_file(fs::path(dataFolder.toStdString()) / name, fs::path(folder.path()) / name,
                          ignored);
        }
        const QRgb colours[] = {0xFFF0E6CC, 0xFFC8C8C8, 0xFFFFFFFF};
        for (int i = 0; i < 3; ++i) {
            QImage image(1000, 800, QImage::Format_RGB32);
            image.fill(colours[i]);
            image.save(QString::fromStdString(folder.file(kBitmaps[i])), "BMP");
        }
        return QString::fromStdString(folder.path());
    }();
    return path;
}

const char* const kOpenings[] = {
    "ENG F(lon) - NTH", "ENG F(edi) - NWG",          "ENG A(lvp) - yor", "FRA F(bre) - MAO",
    "FRA A(par) - bur", "FRA A(mar) S A(par) - bur", "GER F(kie) - den", "GER A(ber) - kie",
    "GER A(mun) - ruh", "RUS F(stp.s) - BOT",        "RUS A(mos) - ukr", "RUS A(war) - gal",
    "RUS F(sev) - BLA", "TUR F(ank) - BLA",          "TUR A(con) - bul", "TUR A(smy) - con",
    "AUS F(tri) - alb", "AUS A(vie) - gal",          "AUS A(bud) - ser", "ITA F(nap) - ION",
    "ITA A(rom) - apu", "ITA A(ven) hold",
};

const LinkRow& linksOf(const Game& game, const Unit& unit) {
    const auto& links = unit.type == "A" ? game.armyLinks : game.fleetLinks;
    return links[static_cast<std::size_t>(FindProvince(game, unit.location))];
}

bool isSeaArea(const Game& game, const Province& province) {
    return !MayStand(game, "A", province.abbrev);
}

// Fleets on the first sea areas, armies on the first land provinces, countries in turn.
void placeUnits(Game& game, int fleetsAtSea, int units) {
    game.units.clear();
    for (bool atSea : {true, false}) {
        for (const Province& province : game.provinces) {
            const int placed = game.units.count();
            if (province.abbrev.size() != 3 || isSeaArea(game, province) != atSea ||
                (atSea && placed == fleetsAtSea) || placed == units) {
                continue;
            }
            Unit unit;
            unit.country = game.countries[1 + placed % kCountryCount].abbrev;
            unit.type = atSea ? "F" : "A";
            unit.location = province.abbrev;
            game.units.append(unit);
        }
    }
}

// A fleet at sea convoys the first army beside it to another coast of the sea; any other
// unit supports the unit standing on its first neighbour, or holds.
std::string secondOrder(const Game& game, const Unit& unit) {
    const std::string head = unitDescription(unit);
    const LinkRow& links = linksOf(game, unit);
    if (unit.type == "F") {
        std::string army;
        for (int neighbour : links) {
            const std::string coast = neighbour ? game.provinces[neighbour].abbrev : "";
            const int standing = neighbour ? FindUnitAt(game, coast) : 0;
            if (army.empty() && standing && game.units[standing].type == "A") {
                army = coast;
            } else if (!army.empty() && neighbour && MayStand(game, "A", coast)) {
                return head + " C A(" + army + ") - " + coast;
            }
        }
    }
    const int neighbour = links[0];
    const int standing = neighbour ? FindUnitAt(game, game.provinces[neighbour].abbrev) : 0;
    if (standing == 0) {
        return head + " hold";
    }
    return head + " S " + unitDescription(game.units[standing]) + " hold";
}

// The order lines of the 34-unit board: each fleet at sea convoys an army beside it to
// another coast of its sea; every other army supports a move it can reach or moves to its
// first neighbour.
std::vector<std::string> ordersOfThirtyFour(const Game& game) {
    std::vector<std::string> lines(static_cast<std::size_t>(game.units.count()) + 1);
    std::vector<std::string> destination(lines.size());
    const auto line = [&](int u) -> std::string& { return lines[static_cast<std::size_t>(u)]; };
    for (int f = 1; f <= game.units.count(); ++f) {
        const Unit& fleet = game.units[f];
        if (fleet.type != "F") {
            continue;
        }
        int army = 0;
        for (int neighbour : linksOf(game, fleet)) {
            const std::string coast = neighbour ? game.provinces[neighbour].abbrev : "";
            const int standing = neighbour ? FindUnitAt(game, coast) : 0;
            if (army == 0 && standing && game.units[standing].type == "A" &&
                line(standing).empty()) {
                army = standing;
            } else if (army != 0 && neighbour && MayStand(game, "A", coast)) {
                const std::string head = unitDescription(game.units[army]);
                line(army) = head + " - " + coast;
                destination[static_cast<std::size_t>(army)] = coast;
                line(f) = unitDescription(fleet) + " C " + head + " - " + coast;
                break;
            }
        }
        if (line(f).empty()) {
            line(f) = unitDescription(fleet) + " hold";
        }
    }
    for (int a = 1; a <= game.units.count(); ++a) {
        if (!line(a).empty()) {
            continue;
        }
        const Unit& unit = game.units[a];
        for (int m = 1; m <= game.units.count() && line(a).empty(); ++m) {
            const std::string& to = destination[static_cast<std::size_t>(m)];
            if (m != a && !to.empty() && CanReachProvince(game, a, to)) {
                line(a) =
                    unitDescription(unit) + " S " + unitDescription(game.units[m]) + " - " + to;
            }
        }
        if (line(a).empty()) {
            const int first = linksOf(game, unit)[0];
            destination[static_cast<std::size_t>(a)] = first ? game.provinces[first].abbrev : "";
            line(a) = unitDescription(unit) +
                      (first ? " - " + game.provinces[first].abbrev : std::string(" hold"));
        }
    }
    lines.erase(lines.begin());
    return lines;
}

} // namespace

const QString& programFolder() {
    static const QString folder = [] {
        const QString dataFolder = QCoreApplication::applicationDirPath();
        return holdsBitmaps(dataFolder) ? dataFolder : plainBitmapFolder(dataFolder);
    }();
    return folder;
}

bool usesPlainBitmaps() {
    return programFolder() != QCoreApplication::applicationDirPath();
}

const Game& startingGame() {
    static const Game game = [] {
        Game start;
        const std::string folder = programFolder().toStdString();
        if (auto error = LoadMapDefinition(start, folder)) {
            stop(error->message());
        }
        if (auto error = NewGame(start, folder)) {
            stop(error->message());
        }
        return start;
    }();
    return game;
}

ViewOptions everyOptionOn(MapStyle style) {
    ViewOptions options;
    options.style = style;
    options.showCentreCount = true;
    options.colourBordersByOwner = true;
    options.showCentreOwners = true;
    return options;
}

const Game& finishedSpring() {
    static const Game game = [] {
        Game spring = startingGame();
        for (const char* line : kOpenings) {
            spring.orderList.add(line);
        }
        test::ScriptedQuestions questions;
        if (!Resolve(spring, questions) || spring.stage != "finished") {
            stop("the Spring 1901 openings did not resolve to a finished season");
        }
        return spring;
    }();
    return game;
}

const Game& thirtyFourUnits() {
    static const Game game = [] {
        Game board = startingGame();
        placeUnits(board, 10, 34);
        for (const std::string& line : ordersOfThirtyFour(board)) {
            board.orderList.add(line);
        }
        if (board.units.count() != 34 || board.orderList.count() != 34) {
            stop("the board of 34 units does not hold one order per unit");
        }
        return board;
    }();
    return game;
}

const Game& fullBoard() {
    static const Game game = [] {
        Game board = startingGame();
        placeUnits(board, 12, kMaxUnits);
        for (const Unit& unit : board.units) {
            const int first = linksOf(board, unit)[0];
            const std::string head = unitDescription(unit);
            board.orderList.add(first ? head + " - " + board.provinces[first].abbrev
                                      : head + " hold");
            board.orderList.add(secondOrder(board, unit));
        }
        while (!board.gameText.full()) {
            board.gameText.append("  ENG F(lon) - NTH  line " +
                                  std::to_string(board.gameText.count() + 1));
        }
        for (Country& country : board.countries) {
            country.player = "Player of " + country.name;
        }
        if (board.units.count() != kMaxUnits || board.orderList.count() != kMaxOrders) {
            stop("the full board does not fill the tables");
        }
        return board;
    }();
    return game;
}

} // namespace wem::bench
