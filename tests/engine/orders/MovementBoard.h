// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestBoard.h"

#include <string>
#include <vector>

namespace wem::test {

// A small board for the movement rules, land in lower case and seas in capitals:
//
//     abc --- def --- ghi          SEA touches abc, def, ghi and spl.n
//      |    /  |       |           OCE touches ghi, pqr, SEA and spl.s
//     jkl --- mno --- pqr
//      |       |
//     stu --- vwx --- spl          spl has the coasts spl.n and spl.s
//
// ghi, mno and spl are supply centres; armies move along the lines, fleets along the
// coasts and seas.
inline TestBoard movementBoard() {
    TestBoard board;
    for (const char* land : {"abc", "def", "jkl", "pqr", "stu", "vwx"}) {
        board.province(land);
    }
    board.centre("ghi", "", true, "").centre("mno", "FRA", true, "FRA");
    board.centre("spl", "", true, "").province("spl.n").province("spl.s");
    board.province("SEA").province("OCE");
    const char* armyEdges[][2] = {{"abc", "def"}, {"def", "ghi"}, {"abc", "jkl"}, {"def", "jkl"},
                                  {"def", "mno"}, {"ghi", "pqr"}, {"jkl", "mno"}, {"mno", "pqr"},
                                  {"jkl", "stu"}, {"mno", "vwx"}, {"stu", "vwx"}, {"vwx", "spl"}};
    for (const auto& edge : armyEdges) {
        board.armyLink(edge[0], edge[1]);
    }
    const char* fleetEdges[][2] = {{"SEA", "abc"},   {"SEA", "def"},  {"SEA", "ghi"},
                                   {"abc", "def"},   {"def", "ghi"},  {"OCE", "ghi"},
                                   {"OCE", "pqr"},   {"ghi", "pqr"},  {"OCE", "SEA"},
                                   {"spl.n", "SEA"}, {"spl.s", "OCE"}};
    for (const auto& edge : fleetEdges) {
        board.fleetLink(edge[0], edge[1]);
    }
    return board;
}

// Units written as the game text names them: "ENG A(abc)", "FRA F(spl.n)".
inline TestBoard& placeUnits(TestBoard& board, const std::vector<std::string>& units) {
    for (const std::string& unit : units) {
        const auto open = unit.find('(');
        board.unit(unit.substr(0, 3), unit.substr(4, open - 4),
                   unit.substr(open + 1, unit.find(')') - open - 1));
    }
    return board;
}

} // namespace wem::test
