// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"
#include "model/SortedList.h"

#include <string>

namespace wem {

// The Enter rule of the order, retreat and adjustment lists. A text without ")" is not
// entered (-1). Otherwise the last line that agrees with the text up to and including its
// first ")" is removed, so that a unit keeps one line as long as it is written the same
// way, the text is added unchanged, and the index of the last line equal to it (the line
// to select) is returned.
int EnterLine(SortedList& list, const std::string& text);

// The Enter action on a line the user typed or brought into a panel's box: EnterLine, except
// that a line the game file could not keep (a double quote, a line break) is not entered and
// the user is told why. The game text takes the lines of every phase, so nothing that the
// file cannot hold may enter any list.
int EnterUserLine(SortedList& list, const std::string& text, Questions& questions);

} // namespace wem
