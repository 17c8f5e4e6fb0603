// SPDX-License-Identifier: GPL-3.0-or-later
// Import's line rules: any text's lines picked and entered through the order box into an
// order list that may already hold lines. Only order lines of a known country, each naming
// its unit, may enter; the box ends as Enter leaves it.

#include "FuzzSupport.h"
#include "model/Lookups.h"
#include "model/TextFile.h"
#include "orders/ImportOrders.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 2);
    static const wem::Game game = wem::fuzz::standardGame();
    wem::SortedList list;
    wem::fuzz::addLines(list, parts[0]);
    const std::vector<std::string> before = list.lines();
    const std::vector<std::string> fileLines = wem::SplitLines(parts[1]);

    wem::ListOrderBox box(list);
    const int entered = wem::ImportOrders(game, fileLines, box);
    // The box is left empty by Enter, or holds a line that Enter did not take.
    WEM_FUZZ_CHECK(box.text().find(')') == std::string::npos);
    WEM_FUZZ_CHECK(box.selected() < list.count() && (entered == 0) == (box.selected() < 0));
    WEM_FUZZ_CHECK(entered >= 0 && entered <= static_cast<int>(fileLines.size()));
    WEM_FUZZ_CHECK(list.count() <= static_cast<int>(before.size()) + entered);
    WEM_FUZZ_CHECK(
        std::is_sorted(list.lines().begin(), list.lines().end(), wem::SortedList::collatesBefore));
    for (const std::string& line : list.lines()) {
        if (std::find(before.begin(), before.end(), line) != before.end()) {
            continue;
        }
        WEM_FUZZ_CHECK(line.find(')') != std::string::npos);
        WEM_FUZZ_CHECK(wem::FindCountry(game, line.substr(0, 3)) != 0);
    }
    return 0;
}
