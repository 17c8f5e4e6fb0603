// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>

// What differs between systems stays behind src/engine/platform: no other file of the
// program (the engine, wem-cli, the window) includes a POSIX or Windows header.

namespace {

namespace fs = std::filesystem;

const std::regex kSystemInclude(
    R"(^\s*#\s*include\s*<(unistd|fcntl|dirent|spawn|poll|pwd|grp|dlfcn|termios|pthread|)"
    R"(windows|winbase|io|direct|process|sys/[a-z_]+|arpa/[a-z_]+|netinet/[a-z_]+)\.h>)");

bool includesSystemHeader(const std::string& line) {
    return std::regex_search(line, kSystemInclude);
}

TEST(SystemHeaders, TheCheckRecognisesPosixAndWindowsHeaders) {
    EXPECT_TRUE(includesSystemHeader("#include <unistd.h>"));
    EXPECT_TRUE(includesSystemHeader("  #  include <sys/stat.h>"));
    EXPECT_TRUE(includesSystemHeader("#include <windows.h>"));
    EXPECT_TRUE(includesSystemHeader("#include <io.h>"));
    EXPECT_FALSE(includesSystemHeader("#include <csignal>"));
    EXPECT_FALSE(includesSystemHeader("#include <filesystem>"));
    EXPECT_FALSE(includesSystemHeader("#include \"platform/Platform.h\""));
    EXPECT_FALSE(includesSystemHeader("#include <webp/encode.h>"));
}

TEST(SystemHeaders, OnlyThePlatformFolderIncludesThem) {
    const fs::path sources = fs::path(WEM_DATA_DIR).parent_path() / "src";
    const fs::path platform = sources / "engine" / "platform";
    ASSERT_TRUE(fs::is_directory(platform)) << platform;
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h") ||
            path.lexically_relative(platform).native().rfind(fs::path("..").native(), 0) != 0) {
            continue;
        }
        std::ifstream in(path);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            EXPECT_FALSE(includesSystemHeader(line)) << path.string() << ":" << lineNumber;
        }
        ++filesRead;
    }
    EXPECT_GT(filesRead, 100);
}

} // namespace
