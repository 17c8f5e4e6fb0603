// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Settings.h"

#include "model/Countries.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

// A file read whole: its view options are there.
Settings readGood(const std::string& content) {
    Settings read = ReadSettings(content);
    EXPECT_TRUE(read.view.has_value()) << content;
    if (!read.view) {
        read.view = ViewOptions{};
    }
    return read;
}

int coloursRead(const Settings& settings) {
    int count = 0;
    for (const StoredColours& country : settings.colours) {
        count += (country.fill ? 1 : 0) + (country.text ? 1 : 0);
    }
    return count;
}

CountryColours sampleColours() {
    CountryColours colours{};
    for (int c = 0; c < kCountryCount; ++c) {
        colours[static_cast<std::size_t>(c)] = {Rgb(10 * c, 20, 30), Rgb(c, c, 255 - c)};
    }
    return colours;
}

TEST(SettingsTest, WritesTheElevenLinesInItemFormat) {
    ViewOptions view;
    view.style = MapStyle::Grey;
    view.showCentreCount = true;
    view.viewOnly = true;
    CountryColours colours{};
    colours[0] = {255, 16777215};
    const std::string text = WriteSettings(view, colours);
    const std::string head = "\"Grey\"\r\n\"Show centre count\"\r\n\"Don't show centre owners\"\r\n"
                             "\"View only\"\r\n255,16777215\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - 5), "0,0\r\n");
}

TEST(SettingsTest, WhatIsWrittenReadsBackTheSame) {
    const MapStyle styles[] = {MapStyle::Colour3D, MapStyle::Colour, MapStyle::Grey,
                               MapStyle::BlackWhite};
    for (MapStyle style : styles) {
        for (int switches = 0; switches < 8; ++switches) {
            ViewOptions view;
            view.style = style;
            view.showCentreCount = (switches & 1) != 0;
            view.colourBordersByOwner = (switches & 2) != 0;
            view.viewOnly = (switches & 4) != 0;
            view.showCentreOwners = true;
            const Settings read = readGood(WriteSettings(view, sampleColours()));
            EXPECT_EQ(read.view->style, style);
            EXPECT_EQ(read.view->showCentreCount, view.showCentreCount);
            EXPECT_EQ(read.view->colourBordersByOwner, view.colourBordersByOwner);
            EXPECT_EQ(read.view->viewOnly, view.viewOnly);
            EXPECT_FALSE(read.view->showCentreOwners) << "centre owners are never stored";
            for (std::size_t c = 0; c < sampleColours().size(); ++c) {
                EXPECT_EQ(read.colours[c].fill, sampleColours()[c].fill);
                EXPECT_EQ(read.colours[c].text, sampleColours()[c].text);
            }
        }
    }
}

TEST(SettingsTest, ShortFilesLeaveTheViewModeOrColoursAtTheirDefaults) {
    const Settings three =
        readGood("\"Colour\"\r\n\"Show centre count\"\r\n\"Show centre owners\"\r\n");
    EXPECT_EQ(three.view->style, MapStyle::Colour);
    EXPECT_TRUE(three.view->showCentreCount);
    EXPECT_TRUE(three.view->colourBordersByOwner);
    EXPECT_FALSE(three.view->viewOnly);
    EXPECT_EQ(coloursRead(three), 0);

    const Settings four = readGood("\"Grey\"\n\"x\"\n\"y\"\n\"View only\"\n");
    EXPECT_EQ(four.view->style, MapStyle::Grey);
    EXPECT_TRUE(four.view->viewOnly);
    EXPECT_EQ(coloursRead(four), 0);
}

TEST(SettingsTest, TextsCompareExactlyAndUnknownStylesMeanBlackWhite) {
    struct Case {
        const char* style;
        MapStyle expected;
    };
    const Case cases[] = {{"Colour 3D", MapStyle::Colour3D}, {"Colour", MapStyle::Colour},
                          {"Grey", MapStyle::Grey},          {"Black/white", MapStyle::BlackWhite},
                          {"colour", MapStyle::BlackWhite},  {"Colour3D", MapStyle::BlackWhite},
                          {"", MapStyle::BlackWhite}};
    for (const Case& c : cases) {
        const Settings read = readGood(std::string("\"").append(c.style).append(
            "\"\r\n\"show centre count\"\r\n\"Show Centre Owners\"\r\n\"view only\"\r\n"));
        EXPECT_EQ(read.view->style, c.expected) << c.style;
        EXPECT_FALSE(read.view->showCentreCount);
        EXPECT_FALSE(read.view->colourBordersByOwner);
        EXPECT_FALSE(read.view->viewOnly);
    }
}

// Reading stops at the first bad item: a damaged file gives no view options, and the colours
// before that item, one item at a time.
TEST(SettingsTest, DamagedFilesAreReadUpToTheirFirstBadItem) {
    const std::string head = "\"Colour\"\r\n\"Show centre count\"\r\n\"Edit\"\r\n\"Edit\"\r\n";
    struct Case {
        const char* name;
        std::string content;
        int coloursRead;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"two lines", "\"Colour\"\r\n\"Show centre count\"\r\n", 0},
        {"no closing quote", "\"Colour\r\n\"a\"\r\n\"b\"\r\n", 0},
        {"malformed text colour", head + "255,16777215\r\n16711680,x\r\n", 3},
        {"fraction", head + "255,16777215\r\n1.5,0\r\n", 2},
        {"beyond the largest colour", head + "255,16777215\r\n16777216,0\r\n", 2},
        {"negative", head + "-1,0\r\n", 0},
        {"one country's colours only", head + "255,16777215\r\n", 2},
        {"the last text colour missing",
         head + "1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,12\r\n13\r\n", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings read = ReadSettings(c.content);
        EXPECT_FALSE(read.view.has_value());
        EXPECT_EQ(coloursRead(read), c.coloursRead);
    }
    const Settings partial = ReadSettings(cases[3].content);
    EXPECT_EQ(partial.colours[0].fill, 255);
    EXPECT_EQ(partial.colours[0].text, 16777215);
    EXPECT_EQ(partial.colours[1].fill, 16711680);
    EXPECT_FALSE(partial.colours[1].text.has_value());
}

TEST(SettingsTest, TheColoursReadGoToTheirCountriesAndTheOthersStay) {
    Game game;
    LoadCountries(game);
    const Settings read = ReadSettings("\"Grey\"\r\n\"x\"\r\n\"y\"\r\n\"Edit\"\r\n1,2\r\n3,x\r\n");
    ApplyUnitColours(read, game);
    EXPECT_EQ(game.countries[1].fillColour, 1);
    EXPECT_EQ(game.countries[1].textColour, 2);
    EXPECT_EQ(game.countries[2].fillColour, 3);
    EXPECT_EQ(game.countries[2].textColour, Rgb(255, 255, 255));
    EXPECT_EQ(game.countries[3].fillColour, Rgb(64, 64, 64));
}

} // namespace
} // namespace wem
