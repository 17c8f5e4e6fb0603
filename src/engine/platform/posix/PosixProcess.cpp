// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace wem::platform {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

std::string RunInstead(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    execv(words.front().c_str(), argv.data());
    return std::strerror(errno);
}

void UseBinaryStdio() {
    // POSIX streams never translate line ends.
}

} // namespace wem::platform
