// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The replacement table of fixpaste.dat, which turns the ways people write orders into
// the system's own words before the paste reader picks the order out of a line.

#include "model/FileError.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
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

// ApplyPasteFixes prepared once for many lines. A line costs about its length, whatever
// the size of the table or the number of occurrences: a fix whose first two letters do not
// stand together in the line is passed over at once, and a fix that occurs is applied in
// one pass from left to right (after a replacement only the few characters before it are
// looked at again, where the next occurrence can begin).
class PasteFixer {
public:
    explicit PasteFixer(const std::vector<PasteFix>& fixes);

    void apply(std::string& text);

private:
    struct Prepared {
        std::string search; // in capitals unless the fix matches case
        std::string replacement;
        bool matchCase;
        // Its first and last two characters in capitals (the one, when it has only one),
        // as notePairs keeps them: both must stand in the text for the fix to occur.
        unsigned start;
        unsigned end;
    };

    // Notes the pairs and characters of the text; after a replacement the ones noted
    // before stay, since a superset still passes over only what cannot occur.
    void notePairs(std::string_view text, bool afresh);
    static bool replaceAll(const Prepared& fix, std::string& text, std::string_view folded);

    std::vector<Prepared> m_fixes;
    // The character pairs (in capitals) and the characters of the text being fixed, and
    // which bits are set, so that the next text clears only those.
    std::bitset<65536 + 256> m_starts;
    std::vector<unsigned> m_set;
    std::string m_folded; // the text in capitals
};

} // namespace wem
