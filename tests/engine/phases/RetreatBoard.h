// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestBoard.h"

namespace wem::test {

// Three land provinces in a triangle (aaa, bbb, ccc) with ddd beyond bbb and ccc; ddd has
// two coasts, ddd.n on sea SEA and ddd.s on sea SEB; aaa is on both seas. bbb is an
// English home centre, ccc a French one.
inline TestBoard retreatBoard() {
    TestBoard board;
    board.province("aaa")
        .centre("bbb", "ENG", true, "ENG")
        .centre("ccc", "FRA", true, "FRA")
        .province("ddd")
        .province("ddd.n")
        .province("ddd.s")
        .province("SEA")
        .province("SEB");
    board.armyLink("aaa", "bbb").armyLink("aaa", "ccc").armyLink("bbb", "ccc");
    board.armyLink("ccc", "ddd").armyLink("bbb", "ddd");
    board.fleetLink("aaa", "SEA").fleetLink("aaa", "SEB").fleetLink("SEA", "SEB");
    board.fleetLink("SEA", "ddd.n").fleetLink("SEB", "ddd.s");
    return board;
}

} // namespace wem::test
