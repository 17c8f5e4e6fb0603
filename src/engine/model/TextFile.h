// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole-file reading and writing for the data and game files.

#include "model/FileError.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wem {

// The file's bytes, or an error naming the file when it cannot be opened or read.
std::variant<std::string, FileError> ReadTextFile(const std::string& path);

// Writes the file through a temporary file, created afresh in the target's folder, flushed
// to disk and renamed over the target, so a failure leaves any old file exactly as it was.
// A symbolic link stays: the file it points to is written. The file keeps its permission
// bits. A target that is not a regular file (a device, a pipe, a folder) is never replaced.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view contents);

// The lines of a text; CR, LF and CRLF all end a line, and a final line end does not start
// another line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace wem
