// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/TextLines.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

// Checks the committed board data against the facts of the classic board.

namespace wem {
namespace {

const std::string kLand = "cly edi lvp yor wal lon bre par pic bur gas mar spa por bel hol kie "
                          "ber pru mun sil ruh den nwy swe fin stp mos lvn war ukr sev boh gal "
                          "vie tyr bud tri pie ven tus rom apu nap ser alb gre bul rum con ank "
                          "smy arm syr naf tun";
const std::string kSeas = "NAO NWG BAR NTH SKA HEL BAL BOT ENG IRI MAO WES LYO TYS ION ADR AEG "
                          "EAS BLA";
const std::string kCoasts = "spa.n spa.s stp.n stp.s bul.e bul.s";

class StandardBoard : public ::testing::Test {
protected:
    void SetUp() override {
        const auto error = LoadMapDefinition(game, WEM_DATA_DIR);
        ASSERT_FALSE(error.has_value()) << error->message();
    }

    const Province& province(const std::string& abbrev) const {
        const int p = FindProvince(game, abbrev);
        EXPECT_NE(p, 0) << abbrev;
        return game.provinces[p == 0 ? 1 : p];
    }

    Game game;
};

TEST_F(StandardBoard, HasTheClassicLocationsWithCoastsAfterTheirProvince) {
    std::set<std::string> expected;
    for (const std::string* list : {&kLand, &kSeas, &kCoasts}) {
        for (const std::string& abbrev : test::WordsOf(*list)) {
            expected.insert(abbrev);
        }
    }
    ASSERT_EQ(expected.size(), 81u);
    std::set<std::string> actual;
    int land = 0;
    int seas = 0;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& location = game.provinces[p];
        actual.insert(location.abbrev);
        if (location.abbrev.size() > 3) {
            // A coast follows its province or the province's other coast.
            const std::string before = game.provinces[p - 1].abbrev;
            EXPECT_EQ(before.substr(0, 3), location.abbrev.substr(0, 3)) << location.abbrev;
            EXPECT_EQ(location.home, province(location.abbrev.substr(0, 3)).home);
            EXPECT_FALSE(location.supplyCentre) << location.abbrev;
        } else if (std::islower(static_cast<unsigned char>(location.abbrev[0]))) {
            ++land;
        } else {
            ++seas;
            EXPECT_EQ(location.abbrev, ProvinceKey(location.abbrev));
            EXPECT_EQ(location.home, "") << location.abbrev;
        }
        for (float coordinate : {location.x1, location.y1, location.x2, location.y2}) {
            EXPECT_GT(coordinate, 0.0f) << location.abbrev;
            EXPECT_LT(coordinate, 1.0f) << location.abbrev;
        }
        EXPECT_FALSE(location.name.empty()) << location.abbrev;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(land, 56);
    EXPECT_EQ(seas, 19);
}

TEST_F(StandardBoard, HasThirtyFourCentresAndTheWholeHomeTerritories) {
    const std::map<std::string, std::string> homeTerritory = {
        {"ENG", "cly edi lvp yor wal lon"}, {"FRA", "bre par pic bur gas mar"},
        {"GER", "kie ber pru mun sil ruh"}, {"RUS", "stp mos war sev fin lvn ukr"},
        {"TUR", "con ank smy arm syr"},     {"AUS", "vie bud tri boh gal tyr"},
        {"ITA", "ven rom nap pie tus apu"}};
    const std::string neutralCentres = "nwy swe den hol bel spa por tun ser rum bul gre";
    std::map<std::string, std::string> expectedHome;
    for (const auto& [country, list] : homeTerritory) {
        for (const std::string& abbrev : test::WordsOf(list)) {
            expectedHome[abbrev] = country;
        }
    }
    std::map<std::string, int> homeCentres;
    int centres = 0;
    for (const Province& location : game.provinces) {
        if (location.abbrev.size() == 3) {
            const auto found = expectedHome.find(location.abbrev);
            EXPECT_EQ(location.home, found == expectedHome.end() ? "" : found->second)
                << location.abbrev;
        }
        if (location.supplyCentre) {
            ++centres;
            if (!location.home.empty()) {
                ++homeCentres[location.home];
            }
        }
    }
    EXPECT_EQ(centres, 34);
    for (const auto& [country, list] : homeTerritory) {
        EXPECT_EQ(homeCentres[country], country == "RUS" ? 4 : 3) << country;
    }
    for (const std::string& abbrev : test::WordsOf(neutralCentres)) {
        EXPECT_TRUE(province(abbrev).supplyCentre) << abbrev;
    }
}

TEST_F(StandardBoard, NeighboursAreSymmetricAndFleetsUseCoasts) {
    for (const char* type : {"A", "F"}) {
        for (const Province& from : game.provinces) {
            for (const Province& to : game.provinces) {
                EXPECT_EQ(IsAdjacent(game, type, from.abbrev, to.abbrev),
                          IsAdjacent(game, type, to.abbrev, from.abbrev))
                    << type << " " << from.abbrev << " " << to.abbrev;
            }
        }
    }
    for (const std::string split : {"spa", "stp", "bul"}) {
        EXPECT_TRUE(MayStand(game, "A", split));
        EXPECT_FALSE(MayStand(game, "F", split)) << split;
        for (const std::string& coast : {split + ".n", split + ".s", split + ".e"}) {
            EXPECT_FALSE(MayStand(game, "A", coast)) << coast;
        }
    }
    for (const std::string& sea : test::WordsOf(kSeas)) {
        EXPECT_FALSE(MayStand(game, "A", sea)) << sea;
        EXPECT_TRUE(MayStand(game, "F", sea)) << sea;
    }
    for (const std::string& inland :
         test::WordsOf("par bur mun ruh sil boh tyr vie bud gal war mos ukr ser")) {
        EXPECT_TRUE(MayStand(game, "A", inland)) << inland;
        EXPECT_FALSE(MayStand(game, "F", inland)) << inland;
    }
}

TEST_F(StandardBoard, KnownBordersOfTheClassicBoard) {
    const struct {
        const char* type;
        const char* from;
        const char* to;
        bool adjacent;
    } cases[] = {
        {"A", "kie", "den", true},    {"F", "kie", "den", true},    {"F", "con", "bul.e", true},
        {"F", "con", "bul.s", true},  {"A", "con", "bul", true},    {"F", "bul.e", "BLA", true},
        {"F", "bul.e", "rum", true},  {"F", "bul.e", "AEG", false}, {"F", "bul.s", "AEG", true},
        {"F", "bul.s", "gre", true},  {"F", "bul.s", "rum", false}, {"F", "stp.n", "BAR", true},
        {"F", "stp.n", "nwy", true},  {"F", "stp.n", "BOT", false}, {"F", "stp.s", "BOT", true},
        {"F", "stp.s", "fin", true},  {"F", "stp.s", "lvn", true},  {"F", "stp.s", "BAR", false},
        {"F", "spa.n", "MAO", true},  {"F", "spa.n", "gas", true},  {"F", "spa.n", "por", true},
        {"F", "spa.n", "mar", false}, {"F", "spa.s", "MAO", true},  {"F", "spa.s", "WES", true},
        {"F", "spa.s", "LYO", true},  {"F", "spa.s", "mar", true},  {"F", "spa.s", "por", true},
        {"F", "spa.s", "gas", false}, {"A", "den", "swe", true},    {"F", "den", "swe", true},
        {"A", "naf", "tun", true},    {"F", "naf", "tun", true},    {"A", "rom", "apu", true},
        {"F", "rom", "apu", false},   {"A", "ank", "smy", true},    {"F", "ank", "smy", false},
        {"F", "arm", "syr", false},   {"A", "arm", "syr", true},    {"A", "lon", "ENG", false},
        {"F", "lon", "wal", true},    {"A", "yor", "lvp", true},    {"F", "yor", "lvp", false},
        {"A", "boh", "gal", true},    {"A", "mun", "ber", true},    {"A", "pie", "ven", true},
        {"A", "sev", "arm", true},    {"A", "fin", "nwy", true},    {"F", "NTH", "NWG", true},
        {"F", "ION", "TYS", true},    {"F", "EAS", "AEG", true},    {"F", "tri", "ven", true},
        {"A", "bur", "bel", true},    {"A", "gas", "spa", true},    {"A", "mar", "pie", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAdjacent(game, c.type, c.from, c.to), c.adjacent)
            << c.type << " " << c.from << " " << c.to;
    }
}

TEST_F(StandardBoard, StartingPositionHasTheTwentyTwoUnitsOf1901) {
    auto start = ReadStartFile(game, WEM_DATA_DIR);
    ASSERT_TRUE(std::holds_alternative<StartPosition>(start))
        << std::get<FileError>(start).message();
    const StartPosition& position = std::get<StartPosition>(start);
    EXPECT_EQ(position.season, "Spring");
    EXPECT_EQ(position.year, 1901);
    std::multiset<std::string> units;
    for (const Unit& unit : position.units) {
        EXPECT_TRUE(MayStand(game, unit.type, unit.location)) << unit.type << " " << unit.location;
        const Province& where = province(std::string(ProvinceKey(unit.location)));
        EXPECT_TRUE(where.supplyCentre) << unit.location;
        EXPECT_EQ(where.home, unit.country) << unit.location;
        units.insert(unit.country + " " + unit.type + " " + unit.location);
    }
    const std::multiset<std::string> expected = {
        "ENG F lon", "ENG F edi", "ENG A lvp", "FRA F bre",   "FRA A par", "FRA A mar",
        "GER F kie", "GER A ber", "GER A mun", "RUS F stp.s", "RUS A mos", "RUS A war",
        "RUS F sev", "TUR F ank", "TUR A con", "TUR A smy",   "AUS F tri", "AUS A vie",
        "AUS A bud", "ITA F nap", "ITA A rom", "ITA A ven"};
    EXPECT_EQ(units, expected);
}

} // namespace
} // namespace wem
