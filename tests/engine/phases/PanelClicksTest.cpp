// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/PanelClicks.h"

#include "AdjustmentBoard.h"
#include "RetreatBoard.h"
#include "model/Lookups.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(RetreatClicks, UnitThenDestinationOrItsOwnPlace) {
    Game game = test::retreatBoard()
                    .unit("FRA", "F", "ddd.n", "dislodged", "SEA")
                    .unit("ENG", "A", "aaa")
                    .game;
    const int aaa = FindProvince(game, "aaa");
    const int ddd = FindProvince(game, "ddd");
    const int dddNorth = FindProvince(game, "ddd.n");
    const int sea = FindProvince(game, "SEA");

    RetreatEntry entry;
    AddClickToRetreat(game, aaa, entry); // no dislodged unit there
    EXPECT_EQ(entry.text, "");
    EXPECT_TRUE(entry.awaitingUnit);

    AddClickToRetreat(game, ddd, entry); // the province names the unit on its coast
    EXPECT_EQ(entry.text, "FRA F(ddd.n) ");
    EXPECT_FALSE(entry.awaitingUnit);
    EXPECT_EQ(entry.clickedLocation, "ddd.n");

    RetreatEntry toSea = entry;
    AddClickToRetreat(game, sea, toSea);
    EXPECT_EQ(toSea.text, "FRA F(ddd.n) retreat SEA");
    EXPECT_FALSE(toSea.awaitingUnit);

    RetreatEntry disband = entry;
    AddClickToRetreat(game, dddNorth, disband);
    EXPECT_EQ(disband.text, "FRA F(ddd.n) disband ");

    // Any place of its own province is no retreat: the province record, another coast.
    RetreatEntry province = entry;
    AddClickToRetreat(game, ddd, province);
    EXPECT_EQ(province.text, "FRA F(ddd.n) disband ");
}

TEST(AdjustmentClicks, ProposedLines) {
    Game game = test::adjustmentBoard().unit("RUS", "F", "stp.s").game;
    game.provinces[FindProvince(game, "mos")].owner = "TUR";
    const std::pair<const char*, const char*> cases[] = {
        {"edi", "ENG build A(edi)"},
        {"bul.e", "TUR build F(bul.e)"},
        {"bul", "TUR build A(bul)"},
        {"stp.n", "RUS disband F(stp.s) "}, // any unit in the province
        {"stp", "RUS disband F(stp.s) "},
        {"par", ""}, // French home centre owned by England
        {"mos", ""}, // owned by another country
        {"yor", ""}, // home land, no centre
        {"NTH", ""},
    };
    for (const auto& [location, proposed] : cases) {
        SCOPED_TRACE(location);
        EXPECT_EQ(AddClickToAdjustment(game, FindProvince(game, location)), proposed);
    }
}

TEST(AdjustmentClicks, ToggleArmyFleet) {
    EXPECT_EQ(ToggleArmyFleet("ENG build A(edi)"), "ENG build F(edi)");
    EXPECT_EQ(ToggleArmyFleet("ENG build F(edi)"), "ENG build A(edi)");
    EXPECT_EQ(ToggleArmyFleet(ToggleArmyFleet("TUR build A(bul)")), "TUR build A(bul)");
    EXPECT_EQ(ToggleArmyFleet("F(x) A(y)"), "F(x) F(y)");
    EXPECT_EQ(ToggleArmyFleet("ENG build edi"), "ENG build edi");
}

} // namespace
} // namespace wem
