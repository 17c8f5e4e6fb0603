// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>

// The rules library is plain C++: no file under src/engine may include a Qt header.

namespace {

const std::regex kQtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/)[^>"]*[>"])");

bool includesQt(const std::string& line) {
    return std::regex_search(line, kQtInclude);
}

TEST(EngineIndependence, TheQtIncludeCheckRecognisesQtHeaders) {
    EXPECT_TRUE(includesQt("#include <QString>"));
    EXPECT_TRUE(includesQt("  #  include <QtCore/qstring.h>"));
    EXPECT_TRUE(includesQt("#include \"QPainter\""));
    EXPECT_TRUE(includesQt("#include <Qt>"));
    EXPECT_FALSE(includesQt("#include <queue>"));
    EXPECT_FALSE(includesQt("#include \"model/Game.h\""));
    EXPECT_FALSE(includesQt("// #include <QString> is not allowed here"));
}

TEST(EngineIndependence, NoEngineFileIncludesAQtHeader) {
    const std::filesystem::path engine =
        std::filesystem::path(WEM_DATA_DIR).parent_path() / "src" / "engine";
    ASSERT_TRUE(std::filesystem::is_directory(engine)) << engine;
    int filesRead = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path());
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            EXPECT_FALSE(includesQt(line)) << entry.path().string() << ":" << lineNumber;
        }
        ++filesRead;
    }
    EXPECT_GT(filesRead, 0);
}

} // namespace
