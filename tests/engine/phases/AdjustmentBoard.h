// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestBoard.h"

namespace wem::test {

// English home centres lon and edi (yor is English home land but no centre), French home
// centres par (held by England) and bre, the Russian centres stp (coasts stp.n, stp.s)
// and mos (inland), the Turkish centre bul (coasts bul.e, bul.s), and the sea NTH.
inline TestBoard adjustmentBoard() {
    TestBoard board;
    board.centre("lon", "ENG", true, "ENG")
        .centre("edi", "ENG", true, "ENG")
        .centre("yor", "ENG", false, "")
        .centre("par", "FRA", true, "ENG")
        .centre("bre", "FRA", true, "FRA")
        .centre("stp", "RUS", true, "RUS")
        .province("stp.n")
        .province("stp.s")
        .centre("mos", "RUS", true, "RUS")
        .centre("bul", "TUR", true, "TUR")
        .province("bul.e")
        .province("bul.s")
        .province("NTH");
    board.armyLink("lon", "edi").armyLink("lon", "yor").armyLink("edi", "yor");
    board.armyLink("par", "bre").armyLink("stp", "mos").armyLink("bul", "mos");
    for (const char* coast : {"lon", "edi", "bre", "stp.n", "stp.s", "bul.e", "bul.s"}) {
        board.fleetLink(coast, "NTH");
    }
    return board;
}

} // namespace wem::test
