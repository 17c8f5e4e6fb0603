// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <system_error>

namespace wem::platform {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

void UseBinaryStdio() {
    // POSIX streams never translate line ends.
}

} // namespace wem::platform
