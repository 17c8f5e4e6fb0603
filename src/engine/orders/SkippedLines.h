// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace wem {

struct SkippedLine {
    int number = 0; // from 1
    std::string text;
};

// The lines that Import or Paste did not enter, for telling the user: each with its line
// number and text, in the order of the input.
struct SkippedLines {
    std::vector<SkippedLine> lines;

    void note(int line, const std::string& text) { lines.push_back({line, text}); }

    int count() const { return static_cast<int>(lines.size()); }
    // The first skipped line's number and text; 0 and "" when none was skipped.
    int firstLine() const { return lines.empty() ? 0 : lines.front().number; }
    std::string firstText() const { return lines.empty() ? std::string() : lines.front().text; }
};

} // namespace wem
