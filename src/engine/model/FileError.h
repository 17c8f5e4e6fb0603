// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wem {

// What went wrong while reading or writing a file, and where: the readers return it
// instead of filling tables with garbage, the window or wem-cli shows message().
struct FileError {
    std::string file;
    int line = 0; // 1-based; 0 when the fault is not tied to a line
    std::string reason;

    std::string message() const {
        if (line > 0) {
            return file + ", line " + std::to_string(line) + ": " + reason;
        }
        return file + ": " + reason;
    }
};

} // namespace wem
