// SPDX-License-Identifier: GPL-3.0-or-later
#include "../orders/MovementBoard.h"
#include "../phases/RetreatBoard.h"
#include "animation/OrderMarks.h"
#include "model/Lookups.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

// Every location gets points of its own: the unit point at (n / 100, n / 50) and the label
// point at (n / 100, n / 50 + 0.01) for the n-th record.
Game withPoints(Game game) {
    for (int p = 1; p <= game.provinces.count(); ++p) {
        Province& place = game.provinces[p];
        place.x1 = place.x2 = static_cast<float>(p) / 100;
        place.y2 = static_cast<float>(p) / 50;
        place.y1 = place.y2 + 0.01F;
    }
    return game;
}

MapPoint unitPointOf(const Game& game, const char* abbrev) {
    const Province& place = game.provinces[FindProvince(game, abbrev)];
    return {place.x2, place.y2};
}

MapPoint labelPointOf(const Game& game, const char* abbrev) {
    const Province& place = game.provinces[FindProvince(game, abbrev)];
    return {place.x1, place.y1};
}

void expectAt(MapPoint point, MapPoint expected, const char* what) {
    EXPECT_FLOAT_EQ(point.x, expected.x) << what;
    EXPECT_FLOAT_EQ(point.y, expected.y) << what;
}

int lineIndex(const SortedList& lines, const std::string& line) {
    for (int i = 0; i < lines.count(); ++i) {
        if (lines.at(i) == line) {
            return i;
        }
    }
    return -1;
}

TEST(ComposeOrderMarks, MovesAsTheAnimationsFirstFrameWithArrowsRingsAndTheUnordered) {
    test::TestBoard board = test::movementBoard();
    board.unit("ENG", "A", "abc").unit("ENG", "F", "SEA").unit("FRA", "A", "mno");
    board.unit("GER", "A", "jkl").unit("GER", "A", "stu");
    Game game = withPoints(board.game);
    for (const char* line :
         {"ENG A(abc) - def", "ENG F(SEA) C GER A(jkl) - ghi", "FRA A(mno) S GER A(jkl) hold",
          "GER A(jkl) hold", "garbage", "ENG A(xyz) - abc"}) {
        game.orderList.add(line);
    }
    EntryChecks checks;
    checks.marked.assign(static_cast<std::size_t>(game.orderList.count()), false);
    checks.marked[static_cast<std::size_t>(
        lineIndex(game.orderList, "FRA A(mno) S GER A(jkl) hold"))] = true;
    checks.unitsWithoutOrder = {5};

    const OrderMarks marks = ComposeOrderMarks(game, EntryStage::Moves, checks, true);
    ASSERT_EQ(marks.arrows.size(), 2u);
    const FrameLine& move = marks.arrows[0];
    expectAt(move.from, unitPointOf(game, "abc"), "move from");
    expectAt(move.to, unitPointOf(game, "def"), "move to");
    EXPECT_EQ(move.colour, game.countries[FindCountry(game, "ENG")].fillColour);
    EXPECT_EQ(move.width, kMoveArrowWidth);
    const FrameLine& convoyed = marks.arrows[1];
    expectAt(convoyed.from, unitPointOf(game, "jkl"), "convoyed from");
    expectAt(convoyed.to, unitPointOf(game, "ghi"), "convoyed to");
    EXPECT_EQ(convoyed.colour, kConvoyColour);

    ASSERT_EQ(marks.frame.convoys.size(), 1u);
    expectAt(marks.frame.convoys[0].from, unitPointOf(game, "SEA"), "convoy from");
    ASSERT_EQ(marks.frame.supports.size(), 1u);
    const SupportMark& support = marks.frame.supports[0];
    EXPECT_EQ(support.line.colour, kMarkedColour) << "a marked line in the warning colour";
    ASSERT_EQ(marks.warnings.size(), 1u) << "and a warning sign half way";
    const MapPoint mno = unitPointOf(game, "mno");
    const MapPoint jkl = unitPointOf(game, "jkl");
    expectAt(marks.warnings[0], {(mno.x + jkl.x) / 2, (mno.y + jkl.y) / 2}, "warning");
    expectAt(support.haloAt, unitPointOf(game, "jkl"), "halo");
    EXPECT_TRUE(support.armyHalo);
    EXPECT_EQ(marks.frame.units.size(), 5u) << "every unit in place, over the lines";

    ASSERT_EQ(marks.holds.size(), 1u);
    expectAt(marks.holds[0].at, unitPointOf(game, "jkl"), "hold");
    ASSERT_EQ(marks.unordered.size(), 1u);
    expectAt(marks.unordered[0].at, unitPointOf(game, "stu"), "unordered");

    const OrderMarks grey = ComposeOrderMarks(game, EntryStage::Moves, checks, false);
    EXPECT_EQ(grey.arrows[0].colour, Rgb(0, 0, 0));
}

TEST(ComposeOrderMarks, RetreatsLeaveFromTheDislodgedUnitAndAdjustmentsBuildAndRemove) {
    test::TestBoard board = test::retreatBoard();
    board.unit("FRA", "F", "ddd.n", "dislodged", "SEA").unit("ENG", "A", "aaa", "dislodged", "ccc");
    board.unit("FRA", "A", "ccc");
    Game game = withPoints(board.game);
    game.retreatList.add("FRA F(ddd.n) retreat SEB");
    game.retreatList.add("ENG A(aaa) disband");
    const OrderMarks retreats = ComposeOrderMarks(game, EntryStage::Retreats, {}, true);
    ASSERT_EQ(retreats.arrows.size(), 1u);
    expectAt(retreats.arrows[0].from, labelPointOf(game, "ddd.n"), "retreat from");
    expectAt(retreats.arrows[0].to, unitPointOf(game, "SEB"), "retreat to");
    ASSERT_EQ(retreats.removals.size(), 1u);
    expectAt(retreats.removals[0].at, labelPointOf(game, "aaa"), "disband");
    EXPECT_FLOAT_EQ(retreats.removals[0].scale, 0.75F);
    EXPECT_TRUE(retreats.frame.units.empty());

    game.adjustmentList.add("ENG build F(ddd.s)");
    game.adjustmentList.add("FRA disband A(ccc)");
    const OrderMarks adjustments = ComposeOrderMarks(game, EntryStage::Adjustments, {}, true);
    ASSERT_EQ(adjustments.builds.size(), 1u);
    EXPECT_FALSE(adjustments.builds[0].unit.army);
    EXPECT_EQ(adjustments.builds[0].unit.country, FindCountry(game, "ENG"));
    expectAt(adjustments.builds[0].unit.at, unitPointOf(game, "ddd.s"), "build");
    ASSERT_EQ(adjustments.removals.size(), 1u);
    expectAt(adjustments.removals[0].at, unitPointOf(game, "ccc"), "removal");
}

} // namespace
} // namespace wem
