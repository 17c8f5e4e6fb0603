// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// Every C++ and map-generator source of the project begins with its licence line.

namespace {

bool isSource(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    for (const char* ending : {".cpp", ".h", ".h.in", ".mjs"}) {
        const std::string suffix(ending);
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

TEST(LicenceLine, EverySourceFileBeginsWithIt) {
    const std::filesystem::path root = std::filesystem::path(WEM_DATA_DIR).parent_path();
    int sources = 0;
    for (const char* folder : {"src", "tests", "bench", "fuzz", "tools"}) {
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "node_modules") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !isSource(it->path())) {
                continue;
            }
            ++sources;
            std::ifstream in(it->path());
            std::string first;
            std::getline(in, first);
            EXPECT_EQ(first, "// SPDX-License-Identifier: GPL-3.0-or-later") << it->path();
        }
    }
    EXPECT_GT(sources, 0) << "no sources found under " << root;
}

} // namespace
