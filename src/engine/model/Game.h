// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game tables: the map data filled once at start-up and the game situation that New,
// Blank and Open replace. One Game object holds them all; every operation of the engine
// takes it by reference, so there is no global state and tests build fresh ones.

#include "model/SortedList.h"
#include "model/Table.h"

#include <array>
#include <cstdint>
#include <string>

namespace wem {

inline constexpr int kCountryCount = 7;
inline constexpr int kMaxProvinces = 90;
inline constexpr int kMaxLinks = 14;
inline constexpr int kMaxUnits = 40;
inline constexpr int kMaxOrders = 80;
inline constexpr int kMaxTextLines = 100;
inline constexpr int kMaxNameFixes = 20;

// The one version text of the system: file header, message box title, help "!version".
inline constexpr const char* kVersionText = "WEM v5.5";
inline constexpr const char* kDefaultTitle = "KORVANTIS";

// Colours are red + 256 * green + 65536 * blue.
using Colour = std::int32_t;
constexpr Colour Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

struct Country {
    std::string abbrev;
    std::string name;
    Colour fillColour = 0;
    Colour textColour = 0;
    std::string player;
};

struct Province {
    std::string abbrev;
    std::string name;
    std::string home;
    bool supplyCentre = false;
    std::string owner;
    std::string ownerAtStart;
    float x1 = 0, y1 = 0; // label point, fractions of the map's width and height
    float x2 = 0, y2 = 0; // unit point
    bool retreatOpen = true;
};

struct Unit {
    std::string country;
    std::string type;     // "A" or "F"
    std::string location; // exact Abbrev, a coast for a fleet on a coast
    std::string status;   // "dislodged" or ""
    std::string dislodgedFrom;
    std::string origin;
    int orderIndex = 0; // working field of the order checks, never stored
};

struct Order {
    std::string text;
    std::string country;
    std::string unitType;
    std::string location;
    std::string kind;
    std::string country2;
    std::string unitType2;
    std::string location2;
    std::string kind2;
    std::string dest2;
    int unitIndex = 0;
    int link = 0;
    bool convoyed = false;
    bool valid = false;
    bool failed = false;
    bool pending = false;
    std::string result;
};

struct NameFix {
    std::string from;
    std::string to;
};

// Neighbour entries of one location: Province indexes, 0 for an empty entry.
using LinkRow = std::array<int, kMaxLinks>;

struct Game {
    // Map data, filled at start-up.
    Table<Country, kCountryCount> countries;
    Table<Province, kMaxProvinces> provinces;
    std::array<LinkRow, kMaxProvinces + 1> armyLinks{}; // slot 0 unused
    std::array<LinkRow, kMaxProvinces + 1> fleetLinks{};
    Table<NameFix, kMaxNameFixes> nameFixes;

    // The game situation.
    std::string title = kDefaultTitle;
    std::string season = "Spring";
    int year = 1901;
    std::string stage = "moves";
    Table<Unit, kMaxUnits> units;
    Table<std::string, kMaxTextLines> gameText;

    // The lists the user builds (lstOrders, lstRetreats, lstAdjustments); only the order
    // list is kept in the game file.
    SortedList orderList;
    SortedList retreatList;
    SortedList adjustmentList;

    // The orders of the phase being resolved.
    Table<Order, kMaxOrders> orders;
};

} // namespace wem
