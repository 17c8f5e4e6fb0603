// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files of one game for Animate game: every file in the current file's folder whose
// name differs from it only in the season code ("s01", "A05"...), in season order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wem {

inline constexpr int kMaxAnimationFiles = 50;

inline constexpr const char* kNoFileOpenText = "No file is currently open.";
inline constexpr const char* kNoSeasonCodeText =
    "Current file name must contain \"Snn\" or \"Ann\",\rwhere \"nn\" are digits.";

// The year number of a three-character season code, plus one half for an autumn code (a
// first character other than "s" or "S"), so codes compare chronologically.
float SeasonValue(std::string_view code);

// Where the season code starts in path: the last place of the file name (the folder is not
// searched) holding one of "sSaA" followed by two digits. None when there is no code.
std::optional<std::size_t> findSeasonCode(std::string_view path);

// Orders paths that all carry their season code at codeStart by ascending SeasonValue.
// The sort is stable: paths of equal value keep their order.
void sortBySeasonValue(std::vector<std::string>& paths, std::size_t codeStart);

struct GameFileList {
    std::vector<std::string> files; // full names in season order, letter case kept
    std::string error;              // why there is no list; empty when there is one
};

// Lists the files of currentFile's game: the names of its folder that equal its own file
// name except for a season code where its code stands. The folder's names are taken in
// name order before the season sort, so files of equal season value have a fixed order.
// More than kMaxAnimationFiles files are refused.
GameFileList listGameFiles(const std::string& currentFile);

} // namespace wem
