// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

// POSIX file names are bytes: the program's names reach the system unchanged.

namespace wem::platform {

std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::filesystem::path(name);
}

std::string Utf8Name(const std::filesystem::path& path) {
    return path.string();
}

std::FILE* OpenFile(const std::string& name, const char* mode) {
    return std::fopen(name.c_str(), mode);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

} // namespace wem::platform
