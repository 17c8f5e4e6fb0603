// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ProposedFileName.h"

#include "model/Game.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(ProposedFileNameTest, TitleSeasonAndYearMakeTheName) {
    struct Case {
        const char* title;
        const char* season;
        int year;
        const char* expected;
    };
    const Case cases[] = {
        {"KORVANTIS", "Autumn", 1901, "kor_a01.wem"},
        {"  Club Game  ", "Spring", 1910, "clu_s10.wem"},
        {"Ab", "Spring", 1905, "ab_s05.wem"},
        {"", "Autumn", 7, "_a7.wem"},
        {"a/b\\c", "Spring", 1901, "a_b_s01.wem"},
        {"..x", "Spring", 1901, "..x_s01.wem"},
        // Characters beyond ASCII are taken whole, capitals of Windows-1252 made small.
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC",
         "Spring", 1901, "gr\xC3\xBC_s01.wem"},
        {"\xC3\x89T\xC3\x89", "Autumn", 1902, "\xC3\xA9t\xC3\xA9_a02.wem"},
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "Spring", 1903,
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC_s03.wem"},
    };
    for (const Case& c : cases) {
        Game game;
        game.title = c.title;
        game.season = c.season;
        game.year = c.year;
        EXPECT_EQ(ProposedGameFileName(game), c.expected) << c.title;
    }
}

} // namespace
} // namespace wem
