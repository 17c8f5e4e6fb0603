// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/UpdateCentreOwners.h"

#include "support/TestBoard.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(UpdateCentreOwners, GivesCentresToTheUnitsStandingOnThem) {
    test::TestBoard board;
    board.centre("bul", "", true, "TUR")
        .province("bul.e")
        .province("bul.s")
        .centre("ser", "", true, "AUS")
        .centre("gal", "AUS", false, "")
        .centre("rum", "", true, "RUS")
        .province("BLA");
    board
        .unit("RUS", "F", "bul.e") // a coast counts for its province
        .unit("AUS", "A", "gal")   // not a supply centre: no owner
        .unit("TUR", "F", "BLA")   // a sea: nothing
        .unit("ITA", "A", "ser", "dislodged")
        .unit("GER", "A", "ser"); // the later unit in table order wins
    Game& game = board.game;
    UpdateCentreOwners(game);
    EXPECT_EQ(game.provinces[FindProvince(game, "bul")].owner, "RUS");
    EXPECT_EQ(game.provinces[FindProvince(game, "bul.e")].owner, "");
    EXPECT_EQ(game.provinces[FindProvince(game, "gal")].owner, "");
    EXPECT_EQ(game.provinces[FindProvince(game, "ser")].owner, "GER");
    EXPECT_EQ(game.provinces[FindProvince(game, "rum")].owner, "RUS"); // unoccupied: kept
}

} // namespace
} // namespace wem
