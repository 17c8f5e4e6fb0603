// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that are no regular file, for the tests that a save never replaces them.

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace wem::test {

// Makes a named pipe (a fifo) at the path; false where the system has none (Windows, whose
// tests that need one are skipped there by name).
inline bool makeFifo(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return ::mkfifo(path.c_str(), 0644) == 0;
#endif
}

// A device that takes no writes as a file would: the device name of the system.
#ifdef _WIN32
inline const char* const kDeviceFile = "NUL";
#else
inline const char* const kDeviceFile = "/dev/full";
#endif

} // namespace wem::test
