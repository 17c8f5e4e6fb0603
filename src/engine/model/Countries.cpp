// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Countries.h"

namespace wem {

namespace {

struct BuiltInCountry {
    const char* abbrev;
    const char* name;
    Colour fillColour;
    Colour textColour;
};

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

constexpr BuiltInCountry kBuiltInCountries[kCountryCount] = {
    {"ENG", "England", Rgb(255, 0, 0), kWhite},
    {"FRA", "France", Rgb(0, 0, 255), kWhite},
    {"GER", "Germany", Rgb(64, 64, 64), kWhite},
    {"RUS", "Russia", Rgb(192, 0, 192), kWhite},
    {"TUR", "Turkey", Rgb(192, 192, 0), kBlack},
    {"AUS", "Austria-Hungary", Rgb(192, 64, 0), kWhite},
    {"ITA", "Italy", Rgb(0, 128, 0), kWhite},
};

} // namespace

void LoadCountries(Game& game) {
    if (game.countries.count() != kCountryCount) {
        game.countries.resize(kCountryCount);
    }
    for (int c = 1; c <= kCountryCount; ++c) {
        const BuiltInCountry& builtIn = kBuiltInCountries[c - 1];
        Country& country = game.countries[c];
        country.abbrev = builtIn.abbrev;
        country.name = builtIn.name;
        country.fillColour = builtIn.fillColour;
        country.textColour = builtIn.textColour;
    }
}

} // namespace wem
