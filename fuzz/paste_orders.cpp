// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting orders: pasted text of any form for one country, with the program's own
// fixpaste.dat or with a table of any text. The replacements must end, and every line
// entered must be an order naming its unit. With the program's table it is an order of the
// chosen country; a table of any text may rewrite the country in front of a line too, as
// the replacements work on the whole line.

#include "FuzzSupport.h"
#include "model/Lookups.h"
#include "model/TextFile.h"
#include "orders/PasteFixes.h"
#include "orders/PasteOrder.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 3);
    static const wem::Game game = wem::fuzz::standardGame();
    static const wem::PasteFixes programTable = wem::LoadPasteFixes(WEM_DATA_DIR);
    const bool ownTable = parts[1].empty();
    const wem::PasteFixes table =
        ownTable ? programTable : wem::ReadPasteFixes(parts[1], "fixpaste.dat");
    for (const wem::PasteFix& fix : table.fixes) {
        WEM_FUZZ_CHECK(!fix.search.empty());
    }
    const int countryIndex = 1 + wem::fuzz::leadingNumber(parts[0]) % wem::kCountryCount;
    const std::string country = game.countries[countryIndex].abbrev;

    wem::SortedList list;
    list.add("ENG A(lon) hold");
    const std::vector<std::string> before = list.lines();
    wem::fuzz::FuzzQuestions questions(0);
    wem::ListOrderBox box(list);
    const int entered = wem::PasteOrders(game, parts[2], country, table, questions, box);
    WEM_FUZZ_CHECK(box.selected() < list.count() && (entered == 0) == (box.selected() < 0));
    WEM_FUZZ_CHECK(entered >= 0 &&
                   entered <= static_cast<int>(wem::SplitLines(parts[2]).size()) + 1);
    WEM_FUZZ_CHECK(list.count() <= static_cast<int>(before.size()) + entered);
    for (const std::string& line : list.lines()) {
        if (std::find(before.begin(), before.end(), line) != before.end()) {
            continue;
        }
        WEM_FUZZ_CHECK(line.find(')') != std::string::npos);
        WEM_FUZZ_CHECK(line.size() > 4 && line[3] == ' ');
        WEM_FUZZ_CHECK(wem::FindCountry(game, line.substr(0, 3)) != 0);
        WEM_FUZZ_CHECK(!ownTable || line.rfind(country + " ", 0) == 0);
    }
    return 0;
}
