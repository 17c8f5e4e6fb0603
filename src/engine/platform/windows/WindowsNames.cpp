// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"
#include "platform/windows/WideText.h"

#include <windows.h>

// The program's file names are UTF-8; Windows takes them by their wide names, which carry
// every character, where its narrow calls would read the ANSI code page.

namespace wem::platform {

std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::filesystem::path(WideFromUtf8(name));
}

std::string Utf8Name(const std::filesystem::path& path) {
    return Utf8FromWide(path.native());
}

std::FILE* OpenFile(const std::string& name, const char* mode) {
    return _wfopen(WideFromUtf8(name).c_str(), WideFromUtf8(mode).c_str());
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8FromWide(words[i]));
    }
    LocalFree(words);
    return arguments;
}

} // namespace wem::platform
