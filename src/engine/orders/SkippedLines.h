// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wem {

// The lines that Import or Paste did not enter, for telling the user: how many, and the
// first of them with its line number (from 1) and text.
struct SkippedLines {
    int count = 0;
    int firstLine = 0;
    std::string firstText;

    void note(int line, const std::string& text) {
        if (count++ == 0) {
            firstLine = line;
            firstText = text;
        }
    }
};

} // namespace wem
