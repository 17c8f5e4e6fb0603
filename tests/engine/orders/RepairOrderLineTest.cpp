// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/RepairOrderLine.h"

#include "game/StartPosition.h"
#include "orders/PasteFixes.h"
#include "support/RulesCases.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(RepairOrderLine, ReadsTheLineAsPasteWouldForItsCountry) {
    Game game = test::StandardMap();
    ASSERT_FALSE(NewGame(game, WEM_DATA_DIR));
    const PasteFixes fixes = LoadPasteFixes(WEM_DATA_DIR);
    const struct {
        const char* line;
        const char* repaired;
    } cases[] = {
        {"eng f(lon) - nth", "ENG F(lon) - NTH"},
        {"ENG F(lon) - nth", "ENG F(lon) - NTH"},
        {"F(lon) - NTH", "ENG F(lon) - NTH"},
        {"fra a(par) s a(mar) - bur", "FRA A(par) S A(mar) - bur"},
        {"  tur f(ank) c a(con) - bla", "TUR F(ank) C A(con) - BLA"},
        {"ENG A(xyz) - lon", ""},    // the reader finds no kind after A(lon)
        {"GER A(ber) S A(ber)", ""}, // nor a hold or move of the supported unit
        {"A(boh) - mun", ""},        // no unit there to give the country
        {"army in munich", ""},      // no country at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairOrderLine(game, fixes.fixes, c.line), c.repaired) << c.line;
    }
}

TEST(RepairOrderLine, AListLineIsRepairedOnlyWhenMarkedAndThenPassed) {
    Game game = test::StandardMap();
    ASSERT_FALSE(NewGame(game, WEM_DATA_DIR));
    const PasteFixes fixes = LoadPasteFixes(WEM_DATA_DIR);
    SortedList lines;
    for (const char* line : {"eng f(lon) - nth", "ENG F(edi) - NTH", "ENG A(lvp) - yor",
                             "tur a(con) - BLA", "RUS F(sev) - bla"}) {
        lines.add(line);
    }
    const auto repairOf = [&](const char* line) {
        for (int row = 0; row < lines.count(); ++row) {
            if (lines.at(row) == line) {
                return RepairListLine(game, lines, row, fixes.fixes);
            }
        }
        return std::string("no such line");
    };
    EXPECT_EQ(repairOf("eng f(lon) - nth"), "ENG F(lon) - NTH");
    EXPECT_EQ(repairOf("RUS F(sev) - bla"), "RUS F(sev) - BLA");
    EXPECT_EQ(repairOf("ENG A(lvp) - yor"), ""); // not marked
    EXPECT_EQ(repairOf("tur a(con) - BLA"), ""); // TUR A(con) - BLA is an impossible move
}

} // namespace
} // namespace wem
