// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UnresolvedLines.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(UnresolvedLines, RetreatAndAdjustmentLinesAreWorkNoSaveKeeps) {
    Game game;
    game.orderList.add("ENG A(lon) - yor");
    EXPECT_EQ(UnresolvedLineCount(game), 0) << "the game file keeps the order list";
    EXPECT_EQ(UnresolvedLinesWarning(game), "");
    EXPECT_EQ(SavedWithoutLinesNote(game), "");

    game.retreatList.add("ENG A(lon) retreat wal");
    EXPECT_EQ(UnresolvedLineCount(game), 1);
    EXPECT_EQ(UnresolvedLinesWarning(game),
              "The retreat line you entered is not resolved yet. A game file keeps retreats and "
              "adjustments only once they are resolved, so it is lost even if you save now.");
    EXPECT_EQ(SavedWithoutLinesNote(game),
              "Saved without the retreat line you entered: a game file keeps retreats and "
              "adjustments only once they are resolved.");

    game.retreatList.clear();
    game.adjustmentList.add("ENG build A(lon)");
    game.adjustmentList.add("FRA build A(par)");
    EXPECT_EQ(UnresolvedLineCount(game), 2);
    EXPECT_EQ(UnresolvedLinesWarning(game),
              "The 2 adjustment lines you entered are not resolved yet. A game file keeps "
              "retreats and adjustments only once they are resolved, so they are lost even if "
              "you save now.");
}

} // namespace
} // namespace wem
