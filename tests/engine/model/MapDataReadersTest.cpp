// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Countries.h"
#include "model/LinkFiles.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "model/NameFixes.h"
#include "model/ProvinceFile.h"
#include "support/FileErrorCases.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

void addFix(Game& game, const char* from, const char* to) {
    game.nameFixes.append(NameFix{from, to});
}

std::string fixed(const Game& game, std::string text) {
    FixNames(game, text);
    return text;
}

TEST(FixNames, ChainsPairsInOrderAndReplacesOnlyTheFirstOccurrence) {
    Game forward;
    addFix(forward, "aaa", "bbb");
    addFix(forward, "bbb", "ccc");
    EXPECT_EQ(fixed(forward, "aaa"), "ccc");

    Game reverse;
    addFix(reverse, "bbb", "ccc");
    addFix(reverse, "aaa", "bbb");
    EXPECT_EQ(fixed(reverse, "aaa"), "bbb");

    Game single;
    addFix(single, "GOL", "LYO");
    EXPECT_EQ(fixed(single, "GOL,GOL"), "LYO,GOL");
    EXPECT_EQ(fixed(single, "FRA F(mar) - xGOLx"), "FRA F(mar) - xLYOx"); // inside a word
    EXPECT_EQ(fixed(single, "gol"), "gol");                               // case-sensitive
    EXPECT_EQ(fixed(Game{}, "GOL"), "GOL");
}

std::string fixRecords(int count, const std::string& prefix) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string from = prefix + static_cast<char>('A' + i);
        text += "\"" + from + "\",\"z" + from.substr(1) + "\"\r\n";
    }
    return text;
}

TEST(LoadNameFixes, SkipsPairsNotOfThreeCharactersAndReadsOnlyTheFirstTwenty) {
    // Bad pairs first: they do not take a slot and do not count towards the twenty.
    const std::string badPairs = "\"GO\",\"LYO\"\r\n\"GOL\",\"LYON\"\r\n\"\",\"\"\r\n";
    const struct {
        const char* name;
        std::string contents;
        int unreadFromLine; // 0: everything read
    } cases[] = {
        {"twenty pairs", badPairs + fixRecords(20, "Qx"), 0},
        {"twenty-one pairs", badPairs + fixRecords(21, "Qx"), 24},
        {"a bad record after the twentieth pair", badPairs + fixRecords(20, "Qx") + "\"x\"", 24},
        {"a damaged record after the twentieth pair", fixRecords(20, "Qx") + "\"QxU", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        folder.write("fixnames.dat", c.contents);
        Game game;
        const NameFixesLoad load = LoadNameFixes(game, folder.path());
        EXPECT_EQ(load.error, std::nullopt);
        ASSERT_EQ(game.nameFixes.count(), 20);
        EXPECT_EQ(game.nameFixes[1].from, "QxA");
        EXPECT_EQ(game.nameFixes[1].to, "zxA");
        EXPECT_EQ(game.nameFixes[20].from, "QxT");
        if (c.unreadFromLine == 0) {
            EXPECT_EQ(load.unread, std::nullopt);
            continue;
        }
        ASSERT_TRUE(load.unread.has_value());
        EXPECT_EQ(load.unread->file, folder.file("fixnames.dat"));
        EXPECT_EQ(load.unread->line, c.unreadFromLine);
        EXPECT_NE(load.unread->reason.find("only the first 20 name repairs"), std::string::npos);
    }
}

TEST(LoadNameFixes, ThreeCharacterPairsAreRead) {
    test::TempFolder folder;
    folder.write("fixnames.dat", "\"GOL\",\"LYO\"\n\"xx\",\"yyy\"\n\"NRG\"\n\"NWG\"\n");
    Game game;
    ASSERT_EQ(LoadNameFixes(game, folder.path()).error, std::nullopt);
    ASSERT_EQ(game.nameFixes.count(), 2);
    EXPECT_EQ(game.nameFixes[2].from, "NRG");
    EXPECT_EQ(game.nameFixes[2].to, "NWG");
}

TEST(LoadNameFixes, AFileThatCannotBeOpenedMeansNoRepairsButADamagedOneIsReported) {
    test::TempFolder folder;
    Game game;
    addFix(game, "old", "new");
    const NameFixesLoad missing = LoadNameFixes(game, folder.path());
    EXPECT_EQ(missing.error, std::nullopt);
    EXPECT_EQ(missing.unread, std::nullopt);
    EXPECT_EQ(game.nameFixes.count(), 0);

    addFix(game, "old", "new");
    std::filesystem::create_directory(folder.file("fixnames.dat"));
    EXPECT_EQ(LoadNameFixes(game, folder.path()).error, std::nullopt)
        << "a folder cannot be opened";
    EXPECT_EQ(game.nameFixes.count(), 0);
    std::filesystem::remove(folder.file("fixnames.dat"));

    addFix(game, "old", "new");
    folder.write("fixnames.dat", "\"GOL\",\"LYO\"\r\n\"NRG\"\r\n");
    const auto error = LoadNameFixes(game, folder.path()).error;
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, folder.file("fixnames.dat"));
    EXPECT_EQ(error->line, 3);
    EXPECT_EQ(game.nameFixes.count(), 1) << "the repairs are left as they were";
}

TEST(LoadCountries, FillsTheSevenCountriesWithDefaultColours) {
    Game game;
    LoadCountries(game);
    ASSERT_EQ(game.countries.count(), 7);
    const char* abbrevs[] = {"ENG", "FRA", "GER", "RUS", "TUR", "AUS", "ITA"};
    const Colour fills[] = {255, 16711680, 4210752, 12583104, 49344, 16576, 32768};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(game.countries[c].abbrev, abbrevs[c - 1]);
        EXPECT_EQ(game.countries[c].fillColour, fills[c - 1]);
        EXPECT_EQ(game.countries[c].textColour, c == 5 ? 0 : 16777215);
    }
    EXPECT_EQ(game.countries[6].name, "Austria-Hungary");
}

const char* kThreeProvinces = "\"lon\",\"ENG\",-1,0.25,0.3,0.26,0.31,\"London\"\r\n"
                              "\"ENG\",\"\",0,.2,.4,.2,.41,\"English Channel\"\r\n"
                              "\"bre\",\"FRA\",-1,0.2,0.5,0.2,0.52,\"Brest\"\r\n";

TEST(LoadProvinces, ReadsRecordsInFileOrderAndRepairsAbbreviations) {
    test::TempFolder folder;
    folder.write("prov.dat", kThreeProvinces);
    Game game;
    addFix(game, "bre", "brs");
    ASSERT_EQ(LoadProvinces(game, folder.path()), std::nullopt);
    ASSERT_EQ(game.provinces.count(), 3);
    const Province& london = game.provinces[1];
    EXPECT_EQ(london.abbrev, "lon");
    EXPECT_EQ(london.home, "ENG");
    EXPECT_TRUE(london.supplyCentre);
    EXPECT_FLOAT_EQ(london.x1, 0.25f);
    EXPECT_FLOAT_EQ(london.y2, 0.31f);
    EXPECT_EQ(london.name, "London");
    EXPECT_FALSE(game.provinces[2].supplyCentre);
    EXPECT_FLOAT_EQ(game.provinces[2].x1, 0.2f);
    EXPECT_EQ(game.provinces[3].abbrev, "brs");
}

TEST(LoadProvinces, ARecordSpreadOverLinesReadsAsOnOneLine) {
    test::TempFolder folder;
    folder.write("prov.dat", "\"lon\",\"ENG\"\r\n-1,0.25\n0.3,0.26,0.31\r\"London\"\r\n"
                             "\"ENG\",\"\",0,.2,.4,.2,.41,\"English Channel\"");
    Game game;
    ASSERT_EQ(LoadProvinces(game, folder.path()), std::nullopt);
    ASSERT_EQ(game.provinces.count(), 2);
    EXPECT_EQ(game.provinces[1].name, "London");
    EXPECT_FLOAT_EQ(game.provinces[1].y1, 0.3f);
    EXPECT_EQ(game.provinces[2].abbrev, "ENG");
}

std::string provinceRecords(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "\"p" + std::to_string(i) + "\",\"\",0,0.5,0.5,0.5,0.5,\"P\"\r\n";
    }
    return text;
}

TEST(LoadProvinces, RefusesDamagedFilesAndLeavesTheTableAsItWas) {
    const test::BadFileCase cases[] = {
        {"malformed number",
         "\"lon\",\"ENG\",-1,0.25,0.3,0.26,0.31,\"London\"\r\n"
         "\"ENG\",\"\",0,x.2,.4,.2,.41,\"English Channel\"\r\n",
         2, "number"},
        {"ends early", "\"lon\",\"ENG\",-1,0.25,0.3,0.26,0.31,\"London\"\r\n\"ENG\",\"\",0\r\n", 3,
         "ends before"},
        {"empty file", "", 1, "ends before"},
        {"more than 90 locations", provinceRecords(91), 91, "more than 90"},
        {"supply centre not -1 or 0", "\"lon\",\"ENG\",1,0.25,0.3,0.26,0.31,\"London\"\r\n", 1,
         "-1 or 0"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        folder.write("prov.dat", c.contents);
        Game game;
        game.provinces.append(Province{});
        test::expectRefused(LoadProvinces(game, folder.path()), folder.file("prov.dat"), c);
        EXPECT_EQ(game.provinces.count(), 1) << c.name;
    }
    test::TempFolder full;
    full.write("prov.dat", provinceRecords(90));
    Game game;
    EXPECT_EQ(LoadProvinces(game, full.path()), std::nullopt);
    EXPECT_EQ(game.provinces.count(), 90);
}

TEST(LoadProvinces, MissingFileIsReported) {
    test::TempFolder folder;
    Game game;
    const auto error = LoadProvinces(game, folder.path());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, folder.file("prov.dat"));
}

// Five locations a b c d e (indexes 1 to 5) and the two link files as given.
struct LinkCase {
    test::TempFolder folder;
    Game game;

    LinkCase(const std::string& conna, const std::string& connf) {
        for (const char* abbrev : {"aaa", "bbb", "ccc", "ddd", "eee"}) {
            Province p;
            p.abbrev = abbrev;
            game.provinces.append(p);
        }
        folder.write("conna.dat", conna);
        folder.write("connf.dat", connf);
    }

    std::vector<int> armyRow(int p) const {
        const LinkRow& row = game.armyLinks[static_cast<std::size_t>(p)];
        return std::vector<int>(row.begin(), row.end());
    }
};

std::vector<int> row(std::initializer_list<int> listed) {
    std::vector<int> entries(listed);
    entries.resize(kMaxLinks, 0);
    return entries;
}

TEST(LoadLinks, StoresNeighboursInPlaceAndBlankFieldsAsEmptyEntries) {
    LinkCase c("aaa,bbb, ccc,,ddd,\r\n"
               "\r\n"
               "bbb\n"
               "ccc,aaa,bbb,ddd,eee\rccc,eee\r\n"
               "ddd,xyz,aaa\r\n"
               "zzz\r\n"
               "yyy,\r\n",
               "eee,ddd\r\n");
    ASSERT_EQ(LoadLinks(c.game, c.folder.path()), std::nullopt);
    // " ccc" names no location; the empty field too; a trailing comma adds nothing.
    EXPECT_EQ(c.armyRow(1), row({2, 0, 0, 4}));
    EXPECT_EQ(c.armyRow(2), row({}));
    // A second line overwrites the entries it fills and leaves the later ones.
    EXPECT_EQ(c.armyRow(3), row({5, 2, 4, 5}));
    EXPECT_EQ(c.armyRow(4), row({0, 1}));
    // Unknown locations without neighbours store nothing.
    for (int p = 0; p <= kMaxProvinces; ++p) {
        if (p != 1 && p != 3 && p != 4) {
            EXPECT_EQ(c.armyRow(p), row({})) << p;
        }
    }
    EXPECT_TRUE(MayStand(c.game, "A", "aaa"));
    EXPECT_FALSE(MayStand(c.game, "A", "bbb"));
    EXPECT_FALSE(MayStand(c.game, "A", "eee"));
    EXPECT_TRUE(MayStand(c.game, "F", "eee"));
    EXPECT_TRUE(IsAdjacent(c.game, "F", "eee", "ddd"));
    EXPECT_FALSE(IsAdjacent(c.game, "F", "ddd", "eee"));
}

TEST(LoadLinks, RepairsTheWholeLineBeforeSplittingIt) {
    LinkCase c("aaa,OLD,ccc,OLD\r\n", "OLD,aaa\r\n");
    addFix(c.game, "OLD", "bbb");
    ASSERT_EQ(LoadLinks(c.game, c.folder.path()), std::nullopt);
    EXPECT_EQ(c.armyRow(1), row({2, 3, 0}));
    EXPECT_TRUE(IsAdjacent(c.game, "F", "bbb", "aaa"));
}

TEST(LoadLinks, RefusesUnknownLocationsAndTooManyNeighbours) {
    std::string tooMany = "aaa";
    for (int i = 0; i < 15; ++i) {
        tooMany += ",bbb";
    }
    std::string fourteen = "aaa";
    for (int i = 0; i < 14; ++i) {
        fourteen += ",bbb";
    }
    const struct {
        const char* name;
        std::string conna;
        std::string connf;
        const char* file;
        int line;
        const char* reasonPart;
    } cases[] = {
        {"unknown location", "aaa,bbb\r\n\r\nzzz,aaa\r\n", "aaa,bbb\r\n", "conna.dat", 3,
         "unknown location \"zzz\""},
        {"unknown location with empty neighbours", "aaa,bbb\r\n", "aaa,bbb\nAAA,,\n", "connf.dat",
         2, "unknown location"},
        {"fifteen neighbours", "aaa,bbb\r\n" + fourteen + "\r\nbbb," + tooMany.substr(4) + "\r\n",
         "", "conna.dat", 3, "more than 14 neighbours"},
    };
    for (const auto& cs : cases) {
        LinkCase c(cs.conna, cs.connf);
        c.game.armyLinks[1] = {5};
        const auto error = LoadLinks(c.game, c.folder.path());
        ASSERT_TRUE(error.has_value()) << cs.name;
        EXPECT_EQ(error->file, c.folder.file(cs.file)) << cs.name;
        EXPECT_EQ(error->line, cs.line) << cs.name;
        EXPECT_NE(error->reason.find(cs.reasonPart), std::string::npos) << error->reason;
        EXPECT_EQ(c.armyRow(1), row({5})) << cs.name;
    }
    LinkCase exactlyFourteen(fourteen + "\r\n", "");
    EXPECT_EQ(LoadLinks(exactlyFourteen.game, exactlyFourteen.folder.path()), std::nullopt);
    EXPECT_EQ(exactlyFourteen.armyRow(1), std::vector<int>(kMaxLinks, 2));
}

TEST(LoadMapDefinition, ReportsTheFirstMissingFile) {
    test::TempFolder folder;
    folder.write("prov.dat", kThreeProvinces);
    folder.write("conna.dat", "lon\r\n");
    Game game;
    const auto error = LoadMapDefinition(game, folder.path());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, folder.file("connf.dat"));
    EXPECT_EQ(game.countries.count(), 7);
    EXPECT_EQ(game.provinces.count(), 3);
}

TEST(LoadMapDefinition, TellsOnceAboutNameRepairsThatAreNotReadAndGoesOn) {
    test::TempFolder folder;
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(WEM_DATA_DIR) / name, folder.file(name));
    }
    folder.write("fixnames.dat", fixRecords(23, "Qx"));
    Game game;
    test::ScriptedQuestions questions;
    EXPECT_EQ(LoadMapDefinition(game, folder.path(), questions), std::nullopt);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].kind, "tell");
    EXPECT_EQ(questions.asked[0].text.rfind(folder.file("fixnames.dat") + ", line 21: ", 0), 0u)
        << questions.asked[0].text;
    EXPECT_EQ(game.nameFixes.count(), 20);
    EXPECT_EQ(game.provinces.count(), 81);
}

} // namespace
} // namespace wem
