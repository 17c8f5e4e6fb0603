// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::RunResult;
using test::TempFolder;

// Runs wem-cli with the dynamic loader naming every library it opens on stderr.
RunResult runTracingLibraries(const TempFolder& work, std::vector<std::string> words,
                              const std::string& input = "") {
    words.insert(words.begin(), {"LD_DEBUG=files", WEM_CLI_PATH});
    return test::runProgram("/usr/bin/env", work, words, input);
}

bool loadsQtGui(const RunResult& result) {
    return result.err.find("libQt6Gui.so") != std::string::npos;
}

bool loadsZlib(const RunResult& result) {
    return result.err.find("libz.so") != std::string::npos;
}

// Scripts start the commands that draw nothing once per phase: they must not pay for
// loading the window's libraries, nor the compression library when they read no picture.
TEST(WemCliLibraries, OnlyTheDrawingCommandsLoadQtGui) {
    TempFolder work;
    ASSERT_EQ(test::runCli(work, {"new", "start.wem"}).status, 0);
    work.write("orders.txt", "ENG F(lon) - NTH\r\n");
    struct Run {
        std::vector<std::string> words;
        int status = 0;
    };
    const std::vector<Run> drawingFree = {
        {{"--help"}},
        {{"new", "new.wem"}},
        {{"blank", "blank.wem"}},
        {{"copy", "start.wem", "copy.wem"}},
        {{"resolve", "start.wem", "resolved.wem", "--orders", "orders.txt", "--yes"}},
        {{"check", "start.wem", "--orders", "orders.txt"}, 4}, // the units without an order
        {{"next", "resolved.wem", "next.wem"}},
        {{"report", "resolved.wem"}},
        {{"paste", "ENG", "orders.txt"}},
        {{"map-check"}},
    };
    for (const Run& run : drawingFree) {
        const RunResult result = runTracingLibraries(work, run.words);
        const std::string& command = run.words.front();
        EXPECT_EQ(result.status, run.status) << command << ": " << result.err.substr(0, 400);
        EXPECT_FALSE(loadsQtGui(result)) << command;
        if (command != "map-check") {
            EXPECT_FALSE(loadsZlib(result)) << command << " reads no picture";
        }
    }
    // The province picture is read, so the compression library is loaded for it.
    const RunResult provinceAt = runTracingLibraries(work, {"province-at"}, "10 10\n");
    EXPECT_EQ(provinceAt.status, 0);
    EXPECT_FALSE(loadsQtGui(provinceAt));
    EXPECT_TRUE(loadsZlib(provinceAt));

    const RunResult render = runTracingLibraries(work, {"render", "start.wem", "map.png"});
    EXPECT_EQ(render.status, 0);
    EXPECT_TRUE(loadsQtGui(render));
}

} // namespace
} // namespace wem
