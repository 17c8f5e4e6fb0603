// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows command lines are one text that each program splits into words again; this is
// how a word is written so that the C runtime's splitting gives it back unchanged.

#include <string>

namespace wem::platform {

// The word as it stands when it holds no blank or quote and is not empty; otherwise in
// double quotes, each quote escaped and the backslashes before a quote (and before the
// closing quote) doubled.
inline std::wstring QuotedCommandWord(const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return word;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace wem::platform
