// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few services that differ between the systems the programs run on. The build takes
// one implementation: posix/ (Linux and other POSIX systems) or windows/. Everything else
// reaches files through std::filesystem and the standard streams.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wem::platform {

// Puts the contents in the file at the path as one step: written to a new temporary file
// beside the file the path finally names (links followed), flushed to disk and put in its
// place, so a failure or a kill leaves any old file exactly as it was; the new file keeps
// the old one's permission bits (POSIX) or attributes (Windows). Refused before anything is
// written: a target that is no regular file (a device, a pipe, a folder) or that this user
// may not write (the permission bits, the read-only attribute). The reason when the file
// is not replaced, in the words of an error message.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view contents);

// The running program's executable, links followed; empty when the system cannot tell.
std::filesystem::path ExecutablePath();

// Makes stdin, stdout and stderr carry bytes unchanged, with no line-end translation.
void UseBinaryStdio();

} // namespace wem::platform
