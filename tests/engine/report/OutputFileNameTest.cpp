// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/OutputFileName.h"

#include "model/Game.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

struct NameCase {
    const char* season;
    int year;
    const char* extension;
    const char* expected;
};

TEST(OutputFileNameTest, SeasonLetterLastTwoYearDigitsAndExtension) {
    const NameCase cases[] = {
        {"Spring", 1905, ".txt", "s05.txt"},
        {"Autumn", 1905, ".bmp", "a05.bmp"},
        {"Autumn", 1910, ".txt", "a10.txt"},
        {"Spring", 7, ".bmp", "s7.bmp"},
    };
    for (const NameCase& c : cases) {
        Game game;
        game.season = c.season;
        game.year = c.year;
        EXPECT_EQ(ProposedOutputFileName(game, c.extension), c.expected) << c.season << c.year;
    }
}

} // namespace
} // namespace wem
