// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole-file reading and writing for the data and game files.

#include "model/FileError.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wem {

// The file's bytes, or an error naming the file when it cannot be opened or read.
std::variant<std::string, FileError> ReadTextFile(const std::string& path);

// At most count bytes from the start of the file (fewer when it is shorter or a read
// fails), or an error naming the file when it cannot be opened.
std::variant<std::string, FileError> ReadFileStart(const std::string& path, std::size_t count);

// Appends up to count bytes of the open stream to the text (all of it for std::string::npos);
// whether no read failed.
bool ReadBytes(std::FILE* stream, std::size_t count, std::string& text);

// Writes the file through a temporary file in the target's folder, flushed to disk and then
// put in the target's place, so a failure or a kill leaves any old file exactly as it was.
// The temporary file has no name until it is linked into place where the system offers
// that, else a short one of its own, so any name the folder can hold can be saved; left-over
// temporary files of ours that no running program holds are removed. A symbolic link stays:
// the file it points to is written. The file keeps its permission bits (on Windows its
// attributes), and the new file replaces the name (other hard links keep the old
// contents). Never replaced: a target that is not a regular file (a device, a pipe, a
// folder) or that this user may not write. The system's part is platform/Platform.h.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view contents);

// The lines of a text; CR, LF and CRLF all end a line, and a final line end does not start
// another line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace wem
