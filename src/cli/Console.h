// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// wem-cli's standard input, output and error through C stdio. A C++ standard stream would
// set up the standard library's locales at start-up, a good part of what a short command's
// process costs.

#include <string>
#include <string_view>

namespace wem::cli {

// Appends the text to stdout, buffered; a failed write is found by FlushStdout.
void PrintOut(std::string_view text);

// Writes the text to stderr at once.
void PrintError(std::string_view text);

// Flushes stdout and reports whether everything printed was written; else the error is
// errno of the first write that failed (0 when the system gave none).
bool StdoutWritten(int& error);

// The whole of stdin.
std::string ReadAllOfStdin();

// The next line of stdin without its line feed; false at the end of the input.
bool ReadLineOfStdin(std::string& line);

} // namespace wem::cli
