#include "game/Settings.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

Settings readGood(const std::string& content) {
    auto result = ReadSettings(content, "wem.ini");
    EXPECT_TRUE(std::holds_alternative<Settings>(result)) << std::get<FileError>(result).message();
    return std::holds_alternative<Settings>(result) ? std::get<Settings>(result) : Settings{};
}

FileError readDamaged(const std::string& content) {
    auto result = ReadSettings(content, "wem.ini");
    EXPECT_TRUE(std::holds_alternative<FileError>(result)) << content;
    return std::holds_alternative<FileError>(result) ? std::get<FileError>(result) : FileError{};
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
            EXPECT_EQ(read.view.style, style);
            EXPECT_EQ(read.view.showCentreCount, view.showCentreCount);
            EXPECT_EQ(read.view.colourBordersByOwner, view.colourBordersByOwner);
            EXPECT_EQ(read.view.viewOnly, view.viewOnly);
            EXPECT_FALSE(read.view.showCentreOwners) << "centre owners are never stored";
            ASSERT_TRUE(read.colours.has_value());
            for (std::size_t c = 0; c < sampleColours().size(); ++c) {
                EXPECT_EQ((*read.colours)[c].fill, sampleColours()[c].fill);
                EXPECT_EQ((*read.colours)[c].text, sampleColours()[c].text);
            }
        }
    }
}

TEST(SettingsTest, ShortFilesLeaveTheViewModeOrColoursAtTheirDefaults) {
    const Settings three =
        readGood("\"Colour\"\r\n\"Show centre count\"\r\n\"Show centre owners\"\r\n");
    EXPECT_EQ(three.view.style, MapStyle::Colour);
    EXPECT_TRUE(three.view.showCentreCount);
    EXPECT_TRUE(three.view.colourBordersByOwner);
    EXPECT_FALSE(three.view.viewOnly);
    EXPECT_FALSE(three.colours.has_value());

    const Settings four = readGood("\"Grey\"\n\"x\"\n\"y\"\n\"View only\"\n");
    EXPECT_EQ(four.view.style, MapStyle::Grey);
    EXPECT_TRUE(four.view.viewOnly);
    EXPECT_FALSE(four.colours.has_value());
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
        EXPECT_EQ(read.view.style, c.expected) << c.style;
        EXPECT_FALSE(read.view.showCentreCount);
        EXPECT_FALSE(read.view.colourBordersByOwner);
        EXPECT_FALSE(read.view.viewOnly);
    }
}

TEST(SettingsTest, DamagedFilesAreReportedWithTheirLine) {
    const std::string head = "\"Colour\"\r\n\"Show centre count\"\r\n\"Edit\"\r\n\"Edit\"\r\n";
    struct Case {
        std::string content;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"\"Colour\"\r\n\"Show centre count\"\r\n", 3},
        {"\"Colour\r\n\"a\"\r\n\"b\"\r\n", 1},
        {head + "255,16777215\r\n16711680,x\r\n", 6},
        {head + "255,16777215\r\n1.5,0\r\n", 6},
        {head + "255,16777215\r\n16777216,0\r\n", 6},
        {head + "-1,0\r\n", 5},
        {head + "255,16777215\r\n", 6},
    };
    for (const Case& c : cases) {
        const FileError error = readDamaged(c.content);
        EXPECT_EQ(error.file, "wem.ini");
        EXPECT_EQ(error.line, c.line) << c.content << " -> " << error.message();
    }
}

} // namespace
} // namespace wem
