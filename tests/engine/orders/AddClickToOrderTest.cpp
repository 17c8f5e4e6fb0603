// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/AddClickToOrder.h"

#include "MovementBoard.h"
#include "model/Lookups.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

struct Click {
    std::string province;
    int shift = 0;
};

struct ClickCase {
    const char* name;
    std::string start;
    bool awaitingUnit;
    std::vector<Click> clicks;
    std::string text;
    bool awaitingAfter;
};

TEST(AddClickToOrder, BuildsOrderLines) {
    const std::vector<ClickCase> cases = {
        {"a unit, then another province: a move",
         "",
         true,
         {{"abc"}, {"def"}},
         "ENG A(abc) - def ",
         false},
        {"the unit's own place again is no destination",
         "",
         true,
         {{"abc"}, {"abc"}},
         "ENG A(abc) ",
         false},
        {"a coast of the province gives a move to that coast",
         "",
         true,
         {{"SEA"}, {"spl.n"}},
         "FRA F(SEA) - spl.n ",
         false},
        {"after the - button no second - is written",
         "ENG A(abc) - ",
         false,
         {{"def"}},
         "ENG A(abc) - def ",
         false},
        {"Shift on the unit: support of a move by an own unit",
         "",
         true,
         {{"abc", kShiftKey}, {"jkl"}, {"def"}},
         "ENG A(abc) S A(jkl) - def ",
         false},
        {"Shift on the unit: a foreign unit supported, its own place no destination",
         "",
         true,
         {{"abc", kShiftKey}, {"mno"}, {"mno"}},
         "ENG A(abc) S GER A(mno) ",
         false},
        {"the convoyed army's own place is no destination",
         "",
         true,
         {{"SEA", kCtrlKey}, {"jkl"}, {"jkl"}, {"ghi"}},
         "FRA F(SEA) C ENG A(jkl) - ghi ",
         false},
        {"Ctrl on the fleet: a convoy",
         "",
         true,
         {{"SEA", kCtrlKey}, {"jkl"}, {"ghi"}},
         "FRA F(SEA) C ENG A(jkl) - ghi ",
         false},
        {"Shift and Ctrl together write both",
         "",
         true,
         {{"abc", kShiftKey | kCtrlKey}},
         "ENG A(abc) S C ",
         true},
        {"a province without a unit while a unit is awaited does nothing",
         "ENG ",
         true,
         {{"stu"}},
         "ENG ",
         true},
        {"an English unit after ENG F(SEA) S gets no country",
         "ENG F(SEA) S ",
         true,
         {{"jkl"}},
         "ENG F(SEA) S A(jkl) ",
         false},
    };
    test::TestBoard board = test::movementBoard();
    board.unit("ENG", "A", "abc").unit("ENG", "A", "jkl").unit("GER", "A", "mno");
    board.unit("FRA", "F", "SEA");
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderEntry entry;
        entry.text = c.start;
        entry.awaitingUnit = c.awaitingUnit;
        if (!c.awaitingUnit) {
            entry.clickedLocation = "abc";
        }
        for (const Click& click : c.clicks) {
            AddClickToOrder(board.game, FindProvince(board.game, click.province), click.shift,
                            entry);
        }
        EXPECT_EQ(entry.text, c.text);
        EXPECT_EQ(entry.awaitingUnit, c.awaitingAfter);
    }
}

// A fleet on a coast is named by its coast; every record of its province, the other coast
// included, is then no destination.
TEST(AddClickToOrder, TellsWhatAClickGave) {
    test::TestBoard board = test::movementBoard();
    board.unit("ENG", "F", "spl.s");
    OrderEntry entry;
    EXPECT_EQ(AddClickToOrder(board.game, FindProvince(board.game, "abc"), 0, entry),
              OrderClick::NoUnit);
    EXPECT_EQ(AddClickToOrder(board.game, FindProvince(board.game, "spl"), 0, entry),
              OrderClick::Written);
    EXPECT_EQ(entry.text, "ENG F(spl.s) ");
    EXPECT_EQ(entry.clickedLocation, "spl.s");
    for (const char* place : {"spl.s", "spl.n", "spl"}) {
        EXPECT_EQ(AddClickToOrder(board.game, FindProvince(board.game, place), 0, entry),
                  OrderClick::OwnProvince)
            << place;
    }
    EXPECT_EQ(entry.text, "ENG F(spl.s) ");
    EXPECT_FALSE(entry.awaitingUnit);
}

} // namespace
} // namespace wem
