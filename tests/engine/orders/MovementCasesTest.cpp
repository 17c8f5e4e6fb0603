// SPDX-License-Identifier: GPL-3.0-or-later
// Rules cases of the movement phase: a position and the season's order lines, resolved
// with every question answered Yes, against the units, game text and provinces closed to
// retreats that the adjudication rules give.

#include "MovementBoard.h"
#include "orders/Resolve.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

struct MovementCase {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> orders;
    std::vector<std::string> unitsAfter;
    std::vector<std::string> text;
    std::vector<std::string> closed;
};

std::vector<std::string> closedProvinces(const Game& game) {
    std::vector<std::string> closed;
    for (const Province& province : game.provinces) {
        if (!province.retreatOpen) {
            closed.push_back(province.abbrev);
        }
    }
    return closed;
}

const std::vector<MovementCase> kCases = {
    {"two unsupported moves into an empty province bounce",
     {"ENG A(abc)", "FRA A(mno)"},
     {"ENG A(abc) - def", "FRA A(mno) - def"},
     {"ENG A(abc)", "FRA A(mno)"},
     {"[ ENG A(abc) - def ]  ", "[ FRA A(mno) - def ]  "},
     {"def"}},
    {"a supported move into an empty province wins, even with a rival's support",
     {"ENG A(abc)", "FRA A(jkl)", "FRA A(mno)"},
     {"ENG A(abc) - def", "FRA A(jkl) S ENG A(abc) - def", "FRA A(mno) - def"},
     {"ENG A(def)", "FRA A(jkl)", "FRA A(mno)"},
     {"  ENG A(abc) - def  ", "  FRA A(jkl) S ENG A(abc) - def  ", "[ FRA A(mno) - def ]  "},
     {"def"}},
    {"two units of one country bounce each other",
     {"ENG A(abc)", "ENG A(mno)"},
     {"ENG A(abc) - def", "ENG A(mno) - def"},
     {"ENG A(abc)", "ENG A(mno)"},
     {"[ ENG A(abc) - def ]  ", "[ ENG A(mno) - def ]  "},
     {"def"}},
    {"a move onto a unit of its own country fails whatever its supports",
     {"ENG A(abc)", "ENG A(def)", "ENG A(jkl)"},
     {"ENG A(abc) - def", "ENG A(def) hold", "ENG A(jkl) S A(abc) - def"},
     {"ENG A(abc)", "ENG A(def)", "ENG A(jkl)"},
     {"[ ENG A(abc) - def ]  ", "  ENG A(def) hold  ", "  ENG A(jkl) S A(abc) - def  "},
     {"def"}},
    {"supports from the attacked unit's country do not help to dislodge it",
     {"ENG A(abc)", "FRA A(def)", "FRA A(jkl)"},
     {"ENG A(abc) - def", "FRA A(def) hold", "FRA A(jkl) S ENG A(abc) - def"},
     {"ENG A(abc)", "FRA A(def)", "FRA A(jkl)"},
     {"[ ENG A(abc) - def ]  ", "  FRA A(def) hold  ", "  FRA A(jkl) S ENG A(abc) - def  "},
     {"def"}},
    {"an attack by the supporter's own country cuts the support",
     {"ENG A(abc)", "ENG A(jkl)", "ENG A(mno)", "FRA A(def)"},
     {"ENG A(abc) - def", "ENG A(jkl) S A(abc) - def", "ENG A(mno) - jkl", "FRA A(def) hold"},
     {"ENG A(abc)", "ENG A(jkl)", "ENG A(mno)", "FRA A(def)"},
     {"[ ENG A(abc) - def ]  ", "[ ENG A(jkl) S A(abc) - def ]  cut", "[ ENG A(mno) - jkl ]  ",
      "  FRA A(def) hold  "},
     {"def", "jkl"}},
    {"an attack from the province a support is given into does not cut it",
     {"ENG A(abc)", "FRA A(def)", "FRA A(jkl)"},
     {"ENG A(abc) - def", "FRA A(def) S A(jkl) - abc", "FRA A(jkl) - abc"},
     {"ENG A(abc) dislodged", "FRA A(def)", "FRA A(abc)"},
     {"[ ENG A(abc) - def ]  dislodged", "  FRA A(def) S A(jkl) - abc  ", "  FRA A(jkl) - abc  "},
     {"abc"}},
    {"a supporter dislodged from the province it supports into loses its support",
     {"ENG A(abc)", "ENG A(mno)", "FRA A(def)", "FRA A(jkl)", "ITA F(SEA)"},
     {"ENG A(abc) - def", "ENG A(mno) S A(abc) - def", "FRA A(def) S A(jkl) - abc",
      "FRA A(jkl) - abc", "ITA F(SEA) - abc"},
     {"ENG A(def)", "ENG A(mno)", "FRA A(def) dislodged", "FRA A(jkl)", "ITA F(SEA)"},
     {"  ENG A(abc) - def  ", "  ENG A(mno) S A(abc) - def  ",
      "[ FRA A(def) S A(jkl) - abc ]  dislodged", "[ FRA A(jkl) - abc ]  ",
      "[ ITA F(SEA) - abc ]  "},
     {"abc", "def"}},
    {"a support cut by a third unit is not taken off again when its giver is dislodged",
     {"ENG A(abc)", "ENG A(mno)", "FRA A(def)", "FRA A(jkl)", "GER A(ghi)"},
     {"ENG A(abc) - def", "ENG A(mno) S A(abc) - def", "FRA A(def) S A(jkl) - abc",
      "FRA A(jkl) - abc", "GER A(ghi) - def"},
     {"ENG A(def)", "ENG A(mno)", "FRA A(def) dislodged", "FRA A(abc)", "GER A(ghi)"},
     {"  ENG A(abc) - def  ", "  ENG A(mno) S A(abc) - def  ",
      "[ FRA A(def) S A(jkl) - abc ]  dislodged", "  FRA A(jkl) - abc  ", "[ GER A(ghi) - def ]  "},
     {"abc", "def"}},
    {"a head-to-head of equal strength: both fail and nobody is dislodged",
     {"ENG A(abc)", "FRA A(def)"},
     {"ENG A(abc) - def", "FRA A(def) - abc"},
     {"ENG A(abc)", "FRA A(def)"},
     {"[ ENG A(abc) - def ]  ", "[ FRA A(def) - abc ]  "},
     {"abc", "def"}},
    {"the stronger side of a head-to-head dislodges the other; the province it left stays open",
     {"ENG A(abc)", "ENG A(jkl)", "FRA A(def)"},
     {"ENG A(abc) - def", "ENG A(jkl) S A(abc) - def", "FRA A(def) - abc"},
     {"ENG A(def)", "ENG A(jkl)", "FRA A(def) dislodged"},
     {"  ENG A(abc) - def  ", "  ENG A(jkl) S A(abc) - def  ", "[ FRA A(def) - abc ]  dislodged"},
     {"def"}},
    {"a unit dislodged in a head-to-head no longer stands in a third unit's way",
     {"ENG A(abc)", "ENG A(mno)", "FRA A(def)", "GER A(jkl)"},
     {"ENG A(abc) - def", "ENG A(mno) S A(abc) - def", "FRA A(def) - abc", "GER A(jkl) - abc"},
     {"ENG A(def)", "ENG A(mno)", "FRA A(def) dislodged", "GER A(abc)"},
     {"  ENG A(abc) - def  ", "  ENG A(mno) S A(abc) - def  ", "[ FRA A(def) - abc ]  dislodged",
      "  GER A(jkl) - abc  "},
     {"abc", "def"}},
    {"a unit whose move failed defends with 1, without the supports of its move",
     {"ENG A(abc)", "ENG A(ghi)", "FRA A(def)", "FRA A(jkl)", "GER A(mno)", "GER A(pqr)"},
     {"ENG A(abc) - def", "ENG A(ghi) S A(abc) - def", "FRA A(def) - mno",
      "FRA A(jkl) S A(def) - mno", "GER A(mno) hold", "GER A(pqr) S A(mno) hold"},
     {"ENG A(def)", "ENG A(ghi)", "FRA A(def) dislodged", "FRA A(jkl)", "GER A(mno)", "GER A(pqr)"},
     {"  ENG A(abc) - def  ", "  ENG A(ghi) S A(abc) - def  ", "[ FRA A(def) - mno ]  dislodged",
      "  FRA A(jkl) S A(def) - mno  ", "  GER A(mno) hold  ", "  GER A(pqr) S A(mno) hold  "},
     {"def"}},
    {"a unit whose move the checks rejected defends with its full force",
     {"ENG A(abc)", "ENG A(ghi)", "FRA A(def)", "FRA A(jkl)"},
     {"ENG A(abc) - def", "ENG A(ghi) S A(abc) - def", "FRA A(def) - stu",
      "FRA A(jkl) S A(def) - stu"},
     {"ENG A(abc)", "ENG A(ghi)", "FRA A(def)", "FRA A(jkl)"},
     {"[ ENG A(abc) - def ]  ", "  ENG A(ghi) S A(abc) - def  ",
      "[ FRA A(def) - stu ]  impossible move", "  FRA A(jkl) S A(def) - stu  "},
     {"def"}},
    {"a unit follows another out of its province",
     {"ENG A(abc)", "ENG A(def)"},
     {"ENG A(abc) - def", "ENG A(def) - ghi"},
     {"ENG A(def)", "ENG A(ghi)"},
     {"  ENG A(abc) - def  ", "  ENG A(def) - ghi  "},
     {"def", "ghi"}},
    {"three units moving in a ring all move",
     {"ENG A(abc)", "ENG A(def)", "ENG A(jkl)"},
     {"ENG A(abc) - def", "ENG A(def) - jkl", "ENG A(jkl) - abc"},
     {"ENG A(def)", "ENG A(jkl)", "ENG A(abc)"},
     {"  ENG A(abc) - def  ", "  ENG A(def) - jkl  ", "  ENG A(jkl) - abc  "},
     {"abc", "def", "jkl"}},
    {"a supported fourth unit breaks a ring and dislodges the ring unit left in its way",
     {"ENG A(abc)", "ENG A(def)", "ENG A(jkl)", "FRA A(ghi)", "FRA A(mno)"},
     {"ENG A(abc) - def", "ENG A(def) - jkl", "ENG A(jkl) - abc", "FRA A(ghi) S A(mno) - def",
      "FRA A(mno) - def"},
     {"ENG A(abc)", "ENG A(def) dislodged", "ENG A(jkl)", "FRA A(ghi)", "FRA A(def)"},
     {"[ ENG A(abc) - def ]  ", "[ ENG A(def) - jkl ]  dislodged", "[ ENG A(jkl) - abc ]  ",
      "  FRA A(ghi) S A(mno) - def  ", "  FRA A(mno) - def  "},
     {"abc", "def", "jkl"}},
    {"a convoyed army and a unit moving the other way exchange places",
     {"ENG A(abc)", "ENG F(SEA)", "FRA A(def)"},
     {"ENG A(abc) - def", "ENG F(SEA) C A(abc) - def", "FRA A(def) - abc"},
     {"ENG A(def)", "ENG F(SEA)", "FRA A(abc)"},
     {"  ENG A(abc) - def  ", "  ENG F(SEA) C A(abc) - def  ", "  FRA A(def) - abc  "},
     {"abc", "def"}},
    {"a convoying fleet dislodged in the first run: the army stays and cuts nothing",
     {"ENG A(abc)", "ENG F(SEA)", "FRA F(OCE)", "FRA F(def)", "GER A(ghi)", "GER A(pqr)"},
     {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi", "FRA F(OCE) - SEA",
      "FRA F(def) S F(OCE) - SEA", "GER A(ghi) S A(pqr) hold"},
     {"ENG A(abc)", "ENG F(SEA) dislodged", "FRA F(SEA)", "FRA F(def)", "GER A(ghi)", "GER A(pqr)"},
     {"[ ENG A(abc) - ghi ]  convoy failed", "[ ENG F(SEA) C A(abc) - ghi ]  dislodged",
      "  FRA F(def) S F(OCE) - SEA  ", "  FRA F(OCE) - SEA  ", "  GER A(ghi) S A(pqr) hold  ",
      "  GER A(pqr) unordered; hold  "},
     {"SEA"}},
    {"a failed attack on a convoying fleet leaves the convoy working; the army cuts",
     {"ENG A(abc)", "ENG F(SEA)", "FRA F(OCE)", "GER A(ghi)", "GER A(pqr)"},
     {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi", "FRA F(OCE) - SEA",
      "GER A(ghi) S A(pqr) hold"},
     {"ENG A(abc)", "ENG F(SEA)", "FRA F(OCE)", "GER A(ghi)", "GER A(pqr)"},
     {"[ ENG A(abc) - ghi ]  ", "  ENG F(SEA) C A(abc) - ghi  ", "[ FRA F(OCE) - SEA ]  ",
      "[ GER A(ghi) S A(pqr) hold ]  cut", "  GER A(pqr) unordered; hold  "},
     {"ghi", "SEA"}},
    {"a convoyed army reaches an empty province it is not adjacent to",
     {"ENG A(abc)", "ENG F(SEA)", "FRA F(OCE)"},
     {"ENG A(abc) - ghi", "ENG F(SEA) C A(abc) - ghi", "FRA F(OCE) - SEA"},
     {"ENG A(ghi)", "ENG F(SEA)", "FRA F(OCE)"},
     {"  ENG A(abc) - ghi  ", "  ENG F(SEA) C A(abc) - ghi  ", "[ FRA F(OCE) - SEA ]  "},
     {"ghi", "SEA"}},
    {"a support to hold of an attacked unit is cut and its result becomes dislodged",
     {"ENG A(abc)", "ENG A(mno)", "FRA A(def)", "FRA A(ghi)"},
     {"ENG A(abc) - def", "ENG A(mno) S A(abc) - def", "FRA A(def) S A(ghi) hold",
      "FRA A(ghi) hold"},
     {"ENG A(def)", "ENG A(mno)", "FRA A(def) dislodged", "FRA A(ghi)"},
     {"  ENG A(abc) - def  ", "  ENG A(mno) S A(abc) - def  ",
      "[ FRA A(def) S A(ghi) hold ]  dislodged", "  FRA A(ghi) hold  "},
     {"def"}},
};

TEST(Resolve, MovementCases) {
    for (const MovementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        test::TestBoard board = test::movementBoard();
        test::placeUnits(board, c.units);
        test::addLines(board.game.orderList, c.orders);
        ScriptedQuestions questions;
        ASSERT_TRUE(Resolve(board.game, questions));
        EXPECT_EQ(test::unitsOf(board.game), c.unitsAfter);
        EXPECT_EQ(test::textOf(board.game), c.text);
        EXPECT_EQ(closedProvinces(board.game), c.closed);
    }
}

} // namespace
} // namespace wem
