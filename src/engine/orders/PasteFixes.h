// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The replacement table of fixpaste.dat, which turns the ways people write orders into
// the system's own words before the paste reader picks the order out of a line.

#include "model/FileError.h"

#include <optional>
#include <string>
#include <vector>

namespace wem {

struct PasteFix {
    std::string search;
    std::string replacement;
    bool matchCase = false; // else both sides are compared in capitals
};

struct PasteFixes {
    std::vector<PasteFix> fixes;
    // Records that would repeat without end: an empty search text, or a replacement that
    // brings its search text back. They are left out of fixes.
    std::vector<PasteFix> skipped;
    // A damaged file; fixes holds the records before the fault.
    std::optional<FileError> error;
};

// Reads the records of fixpaste.dat: search text, replacement, mode ("case" in the mode
// makes the search match letter case).
PasteFixes ReadPasteFixes(std::string text, std::string fileName);

// fixpaste.dat of the folder; a missing file means no replacements.
PasteFixes LoadPasteFixes(const std::string& folder);

// What the file's author is told once about the skipped records and a damaged file; ""
// when all is well.
std::string PasteFixesProblems(const PasteFixes& table);

// Applies each fix in turn: while its search text occurs in the text, the first character
// of the first occurrence is replaced by the replacement text. A fix that would repeat
// without end is passed over.
void ApplyPasteFixes(const std::vector<PasteFix>& fixes, std::string& text);

} // namespace wem
