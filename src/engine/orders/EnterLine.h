#pragma once

#include "model/SortedList.h"

#include <string>

namespace wem {

// The Enter rule of the order, retreat and adjustment lists. A text without ")" is not
// entered (-1). Otherwise the last line that agrees with the text up to and including its
// first ")" is removed, so that a unit keeps one line as long as it is written the same
// way, the text is added unchanged, and the index of the last line equal to it (the line
// to select) is returned.
int EnterLine(SortedList& list, const std::string& text);

} // namespace wem
