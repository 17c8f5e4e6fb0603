// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/EnterLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

struct EnterCase {
    const char* name;
    std::vector<std::string> before;
    std::string text;
    std::vector<std::string> after;
    int selected;
};

TEST(EnterLine, KeepsOneLinePerUnitWrittenTheSameWay) {
    const std::vector<EnterCase> cases = {
        {"a new line takes its sorted place",
         {"ENG A(abc) - def", "FRA A(mno) hold"},
         "ENG F(SEA) hold",
         {"ENG A(abc) - def", "ENG F(SEA) hold", "FRA A(mno) hold"},
         1},
        {"a second order for the unit replaces the first",
         {"ENG A(abc) - def"},
         "ENG A(abc) hold",
         {"ENG A(abc) hold"},
         0},
        {"a line of Windows-1252 bytes is held as text and replaces the unit's line",
         {"ENG A(\xC3\xA9) - def"},
         "ENG A(\xE9) hold",
         {"ENG A(\xC3\xA9) hold"},
         0},
        {"the unit written with two blanks is another line",
         {"ENG A(abc) - def"},
         "ENG  A(abc) hold",
         {"ENG  A(abc) hold", "ENG A(abc) - def"},
         0},
        {"only the last agreeing line is replaced",
         {"ENG A(abc) - def", "ENG A(abc) hold"},
         "ENG A(abc) - jkl",
         {"ENG A(abc) - def", "ENG A(abc) - jkl"},
         1},
        {"text without a closing bracket is not entered",
         {"ENG A(abc) - def"},
         "ENG A(abc - def",
         {"ENG A(abc) - def"},
         -1},
        {"a line is stored exactly, trailing blanks included",
         {},
         "ENG A(abc) - def ",
         {"ENG A(abc) - def "},
         0},
        {"lines that differ only in letter case: the new one goes after",
         {"eng a(abc) x"},
         "ENG A(ABC) X",
         {"eng a(abc) x", "ENG A(ABC) X"},
         1},
        {"the last equal line is selected",
         {"ENG F(SEA) hold", "ENG F(SEA) hold"},
         "ENG F(SEA) hold",
         {"ENG F(SEA) hold", "ENG F(SEA) hold"},
         1},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        SortedList list;
        for (const std::string& line : c.before) {
            list.add(line);
        }
        EXPECT_EQ(EnterLine(list, c.text), c.selected);
        EXPECT_EQ(list.lines(), c.after);
    }
}

} // namespace
} // namespace wem
