// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The companion of a recovery game file: what the game file does not keep of the work,
// written in the item format of the game file. Records: the version text; the game's
// file name and whether Save was on; the number of retreat lines, then one record each;
// the same for the adjustment lines.

#include "game/FileState.h"
#include "model/FileError.h"

#include <string>
#include <variant>
#include <vector>

namespace wem::app {

struct RecoveryLines {
    FileState file;
    std::vector<std::string> retreatLines;
    std::vector<std::string> adjustmentLines;
};

// The file's text; an error when a text cannot be kept in the item format.
std::variant<std::string, FileError> RecoveryLinesText(const RecoveryLines& lines,
                                                       const std::string& path);

// The lines read back; an error naming the file and line when it is damaged.
std::variant<RecoveryLines, FileError> ReadRecoveryLines(const std::string& path);

} // namespace wem::app
