// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

namespace fs = std::filesystem;

using test::runCli;
using test::RunResult;
using test::TempFolder;

// The map data in a folder of the test's own, with the replacement table given (none
// when empty), so that the committed fixpaste.dat does not decide the results.
std::string dataFolder(const TempFolder& folder, const std::string& fixpaste) {
    fs::create_directory(folder.file("data"));
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat"}) {
        fs::copy_file(fs::path(WEM_DATA_DIR) / name, folder.file("data/" + std::string(name)));
    }
    if (!fixpaste.empty()) {
        folder.write("data/fixpaste.dat", fixpaste);
    }
    return folder.file("data");
}

TEST(WemCliPaste, EntersTheLinesTheReaderCompletesAndShowsTheOthers) {
    TempFolder folder;
    const std::string data = dataFolder(folder, "");
    const RunResult result =
        runCli(folder, {"--data", data, "paste", "ENG"},
               "A lon - NTH\r\nFleet edi to NWG\rarmy lvp holds\nok\n  F edi s fra a par - bur\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "ENG A(lon) - NTH\nENG A(lvp) hold\nENG F(edi) S FRA A(par) - bur\n");
    EXPECT_EQ(result.err,
              "Pasting poorly formatted order:\n   ENG Fleet edi to NWG\n"
              "Best guess:\n   ENG F(edi)\n\nEdit the order and click OK, or Cancel.\n");
}

TEST(WemCliPaste, ReadsAFileWithTheDataFoldersReplacementsAndTheEnterRule) {
    TempFolder folder;
    const std::string data = dataFolder(folder, "\"to\",\"-\",\"\"\r\n");
    folder.write("Orders From Paris.txt",
                 "FRA A(par) - bur\r\nA par to pic\r\nFleet bre to MAO\r\n");
    const RunResult result =
        runCli(folder, {"--data", data, "paste", "FRA", "Orders From Paris.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The second line for A(par) replaced the first.
    EXPECT_EQ(result.out, "FRA A(par) - pic\nFRA F(bre) - MAO\n");
}

TEST(WemCliPaste, RefusedInvocations) {
    TempFolder folder;
    for (const auto& words :
         std::vector<std::vector<std::string>>{{"paste"},
                                               {"paste", "eng"},
                                               {"paste", "ENG", "missing.txt"},
                                               {"paste", "ENG", "a.txt", "b.txt"}}) {
        SCOPED_TRACE(words.size());
        const RunResult result = runCli(folder, words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace wem
