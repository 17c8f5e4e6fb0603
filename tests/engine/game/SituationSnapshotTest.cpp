// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SituationSnapshot.h"

#include "support/TestBoard.h"

#include <functional>
#include <gtest/gtest.h>

namespace wem {
namespace {

Game savedGame() {
    Game game = test::TestBoard()
                    .centre("par", "FRA", true, "FRA")
                    .province("bur")
                    .unit("FRA", "A", "par")
                    .text("  FRA A(par) hold")
                    .game;
    game.orderList.add("FRA A(par) - bur");
    return game;
}

TEST(SituationSnapshot, EveryChangeAGameFileWouldKeepCounts) {
    const std::pair<const char*, std::function<void(Game&)>> changes[] = {
        {"title", [](Game& g) { g.title = "Other"; }},
        {"season", [](Game& g) { g.season = "Autumn"; }},
        {"year", [](Game& g) { g.year = 1902; }},
        {"stage", [](Game& g) { g.stage = "finished"; }},
        {"unit moved", [](Game& g) { g.units[1].location = "bur"; }},
        {"unit status", [](Game& g) { g.units[1].status = "dislodged"; }},
        {"unit added", [](Game& g) { g.units.append(g.units[1]); }},
        {"owner", [](Game& g) { g.provinces[1].owner = ""; }},
        {"owner at start", [](Game& g) { g.provinces[1].ownerAtStart = "ENG"; }},
        {"retreat closure", [](Game& g) { g.provinces[2].retreatOpen = false; }},
        {"order line", [](Game& g) { g.orderList.add("FRA A(par) hold"); }},
        {"game text", [](Game& g) { g.gameText.clear(); }},
        {"player", [](Game& g) { g.countries[2].player = "Anne"; }},
    };
    for (const auto& [what, change] : changes) {
        Game game = savedGame();
        const SituationSnapshot saved(game);
        EXPECT_TRUE(saved == SituationSnapshot(game)) << what;
        change(game);
        EXPECT_FALSE(saved == SituationSnapshot(game)) << what;
    }
}

TEST(SituationSnapshot, WorkingTablesAreNotPartOfTheSituation) {
    Game game = savedGame();
    const SituationSnapshot saved(game);
    game.retreatList.add("FRA A(par) disband");
    game.orders.resize(3);
    game.units[1].orderIndex = 2;
    EXPECT_TRUE(saved == SituationSnapshot(game));
}

TEST(SituationSnapshot, RestoreGivesTheSituationBackAndLeavesTheRestAlone) {
    Game game = savedGame();
    game.countries[2].player = "Anne";
    game.units.append(Unit{"ENG", "F", "bur", "dislodged", "par", ""});
    game.provinces[2].retreatOpen = false;
    const SituationSnapshot taken(game);

    Game changed = game;
    changed.title = "Other";
    changed.year = 1905;
    changed.units.removeAt(1);
    changed.provinces[1].owner = "";
    changed.orderList.add("FRA A(par) hold");
    changed.gameText.clear();
    changed.countries[2].player = "";
    changed.countries[2].fillColour = Rgb(1, 2, 3);
    changed.retreatList.add("ENG F(bur) disband");
    taken.restore(changed);

    EXPECT_TRUE(taken == SituationSnapshot(changed));
    EXPECT_EQ(changed.orderList.lines(), game.orderList.lines());
    EXPECT_EQ(changed.countries[2].fillColour, Rgb(1, 2, 3)) << "a colour is a setting";
    EXPECT_EQ(changed.retreatList.count(), 1) << "the lists are the window's";
}

} // namespace
} // namespace wem
