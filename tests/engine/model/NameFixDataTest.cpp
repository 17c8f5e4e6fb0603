// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"
#include "model/MapDefinition.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// FixNames runs over every order line and game-text line read from a game file, so an old
// spelling in fixnames.dat must never occur inside a text the system writes itself.

namespace wem {
namespace {

// Texts the system writes into game-text and order lines, reports and files: result
// words, kind words, headings, stage and season names, unit descriptions.
const std::vector<std::string> kSystemTexts = {"syntax error",
                                               "no such unit",
                                               "not used",
                                               "impossible move",
                                               "impossible support",
                                               "cut",
                                               "convoy failed",
                                               "dislodged",
                                               "unordered",
                                               ") unordered.",
                                               ") unordered; hold",
                                               "impossible (standoff)",
                                               "retreat",
                                               " retreat ",
                                               "RETREAT",
                                               "disband",
                                               " disband",
                                               " failed disband",
                                               "DISBAND",
                                               "build",
                                               " build ",
                                               "BUILD",
                                               "hold",
                                               "hold ",
                                               "HOLD",
                                               "- ",
                                               "S ",
                                               "C ",
                                               "[ ",
                                               " ]  ",
                                               " ! ",
                                               "clash",
                                               " clashes with ",
                                               "not enough units.",
                                               "too many units.",
                                               "centre not empty1.",
                                               "centre not owned.",
                                               "not a home centre",
                                               "not home centre.",
                                               "impossible unit.",
                                               "ADJUSTMENTS",
                                               "Spring",
                                               "Autumn",
                                               "moves",
                                               "retreats",
                                               "adjustments",
                                               "finished",
                                               "KORVANTIS",
                                               "WEM v5.5",
                                               "unknown",
                                               "Neutral",
                                               "OWNERSHIP OF SUPPLY CENTRES",
                                               "SUPPLY CENTRES OWNED",
                                               "Convoys are not fully checked.",
                                               "Warning: ",
                                               "Continue?",
                                               "Error: ",
                                               "Too many units",
                                               "Yes to all",
                                               "dummy",
                                               "(X) (X) (X)",
                                               "ENG",
                                               "FRA",
                                               "GER",
                                               "RUS",
                                               "TUR",
                                               "AUS",
                                               "ITA",
                                               "England",
                                               "France",
                                               "Germany",
                                               "Russia",
                                               "Turkey",
                                               "Austria-Hungary",
                                               "Italy"};

class NameFixData : public ::testing::Test {
protected:
    void SetUp() override {
        const auto error = LoadMapDefinition(game, WEM_DATA_DIR);
        ASSERT_FALSE(error.has_value()) << error->message();
        ASSERT_GT(game.nameFixes.count(), 0);
    }
    Game game;
};

TEST_F(NameFixData, NoOldSpellingOccursInsideTheSystemsOwnTexts) {
    std::vector<std::string> texts = kSystemTexts;
    for (const Province& province : game.provinces) {
        texts.push_back(province.abbrev);
        texts.push_back(province.name);
        // How order and result lines name a unit there.
        texts.push_back("ENG A(" + province.abbrev + ") - " + province.abbrev);
    }
    for (const NameFix& fix : game.nameFixes) {
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find(fix.from), std::string::npos)
                << "\"" << fix.from << "\" occurs in \"" << text << "\"";
        }
    }
}

TEST_F(NameFixData, EveryRepairLeadsToALocationOfTheMap) {
    for (const NameFix& fix : game.nameFixes) {
        EXPECT_NE(FindProvince(game, fix.to), 0) << fix.from << " -> " << fix.to;
        EXPECT_EQ(FindProvince(game, fix.from), 0) << fix.from;
    }
}

} // namespace
} // namespace wem
