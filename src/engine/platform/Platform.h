// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few services that differ between the systems the programs run on. The build takes
// one implementation: posix/ (Linux and other POSIX systems) or windows/. Everything else
// reaches files through std::filesystem and C stdio, with the paths and the C stdio files
// made here: file names are held in std::string as UTF-8 everywhere (on POSIX, as bytes the
// system takes unchanged).

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wem::platform {

// The path a file name names: on POSIX its bytes as they are, on Windows the characters of
// the name read as UTF-8 (never the ANSI code page).
std::filesystem::path PathFromUtf8(std::string_view name);

// The path's name as a file name of the program: on POSIX its bytes, on Windows UTF-8.
std::string Utf8Name(const std::filesystem::path& path);

// The file named opened through C stdio (fopen's modes); null when it cannot be opened. On
// Windows the name is UTF-8 and the file is opened by its wide name.
std::FILE* OpenFile(const std::string& name, const char* mode);

// The program's command line, its own name first: on POSIX argv as it is; on Windows the
// wide command line split into words and each word in UTF-8 (argv holds the ANSI code
// page, which cannot carry every name).
std::vector<std::string> ProgramArguments(int argc, char** argv);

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

// Runs the program with the arguments in place of this one, on this process's standard
// streams: on POSIX the process becomes the program; on Windows the program is started and
// this process ends with its exit status. Returns only when the program cannot be started,
// with the reason in the words of an error message.
std::string RunInstead(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments);

// Makes stdin, stdout and stderr carry bytes unchanged, with no line-end translation.
void UseBinaryStdio();

// The two calls of the compression library (zlib) that the PNG reader makes. On POSIX the
// library is loaded at the first use, so that a command reading no picture never loads it;
// on Windows it is linked in.
struct CompressionCalls {
    unsigned long (*crc32)(unsigned long crc, const unsigned char* bytes, unsigned int length);
    int (*uncompress)(unsigned char* out, unsigned long* outLength, const unsigned char* in,
                      unsigned long inLength);
};

// The library's calls; nothing when it cannot be loaded, with the reason in the words of an
// error message.
const CompressionCalls* CompressionLibrary(std::string& reason);

} // namespace wem::platform
