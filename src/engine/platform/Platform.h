// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few services that differ between the systems the programs run on. The build takes
// one implementation: PosixPlatform.cpp (Linux and other POSIX systems) or
// WindowsPlatform.cpp. Everything else reaches files through std::filesystem.

#include <filesystem>

namespace wem::platform {

// The running program's executable, links followed; empty when the system cannot tell.
std::filesystem::path ExecutablePath();

// Makes stdin, stdout and stderr carry bytes unchanged, with no line-end translation.
void UseBinaryStdio();

} // namespace wem::platform
