// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "game/GameFile.h"
#include "game/StartPosition.h"
#include "model/MapDefinition.h"
#include "support/NonRegularFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::lineCount;
using test::runCli;
using test::RunResult;

std::string fixture(const std::string& name) {
    return std::string(WEM_FIXTURE_DIR) + "/gamefiles/" + name;
}

// What the engine itself writes for New or Blank on the committed data.
std::string engineFile(std::optional<FileError> (*command)(Game&, const std::string&)) {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    EXPECT_FALSE(command(game, WEM_DATA_DIR).has_value());
    test::TempFolder folder;
    EXPECT_FALSE(WriteGameFile(game, folder.file("engine.wem")).has_value());
    return folder.read("engine.wem");
}

TEST(WemCli, NewAndBlankWriteTheSituationsOfTheEngineFromTheProgramsFolder) {
    test::TempFolder folder;
    // No --data: the data beside the executable is used, wherever the user stands.
    RunResult result = runCli(folder, {"new", "start.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.read("start.wem"), engineFile(NewGame));
    EXPECT_EQ(folder.read("start.wem")
                  .rfind("\"WEM v5.5\"\r\n\"KORVANTIS\",\"Spring\",1901,"
                         "\"moves\"\r\n22\r\n",
                         0),
              0u);

    result = runCli(folder, {"--data", WEM_DATA_DIR, "blank", "blank.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(folder.read("blank.wem"), engineFile(BlankGame));
}

TEST(WemCli, CopyOfANewFileGivesIdenticalBytes) {
    test::TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    const RunResult result = runCli(folder, {"copy", "a.wem", "b.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(folder.read("b.wem"), folder.read("a.wem"));
    // Copying a file onto itself keeps it whole.
    ASSERT_EQ(runCli(folder, {"copy", "a.wem", "a.wem"}).status, 0);
    EXPECT_EQ(folder.read("a.wem"), folder.read("b.wem"));
}

// The words are UTF-8 on every system (on Windows taken from the wide command line): files
// and folders beyond ASCII are read, written under those letters and named as given.
TEST(WemCli, FileNamesBeyondAsciiAreTakenAndNamedAsGiven) {
    const auto onDisk = [](const std::string& name) {
        return std::filesystem::path(std::u8string(name.begin(), name.end()));
    };
    test::TempFolder folder;
    const std::string data = folder.path() + "/Karte Ä";
    std::filesystem::create_directory(onDisk(data));
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat"}) {
        std::filesystem::copy_file(std::string(WEM_DATA_DIR) + "/" + name,
                                   onDisk(data + "/" + name));
    }
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    const RunResult made = runCli(folder, {"--data", "Karte Ä", "new", "Игра-s1901.wem"});
    ASSERT_EQ(made.status, 0) << made.err;
    const RunResult copied = runCli(folder, {"copy", "Игра-s1901.wem", "遊戲 Frühling.wem"});
    ASSERT_EQ(copied.status, 0) << copied.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(onDisk(folder.path() + "/Игра-s1901.wem")));
    EXPECT_TRUE(std::filesystem::is_regular_file(onDisk(folder.path() + "/遊戲 Frühling.wem")));
    EXPECT_EQ(runCli(folder, {"report", "遊戲 Frühling.wem"}).out,
              runCli(folder, {"report", "a.wem"}).out);

    const RunResult missing = runCli(folder, {"copy", "Ölfeld.wem", "x.wem"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "wem-cli: error: Ölfeld.wem: the file cannot be opened\n");
}

TEST(WemCli, CopyWritesOlderVersionsAsVersionFiveFive) {
    for (const char* name : {"noversion.wem", "v05.wem", "v21.wem", "v25.wem", "v55.wem"}) {
        test::TempFolder folder;
        const RunResult result = runCli(folder, {"copy", fixture(name), "out.wem"});
        ASSERT_EQ(result.status, 0) << name << ": " << result.err;
        const std::string text = folder.read("out.wem");
        EXPECT_EQ(text.rfind("\"WEM v5.5\"\r\n", 0), 0u) << name;
        // The copy reads back to the same bytes.
        ASSERT_EQ(runCli(folder, {"copy", "out.wem", "again.wem"}).status, 0);
        EXPECT_EQ(folder.read("again.wem"), text) << name;
    }
}

TEST(WemCli, BadUsageOrInputGivesStatusTwoAndOneLineAndWritesNothing) {
    test::TempFolder data;
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat"}) {
        std::filesystem::copy_file(std::string(WEM_DATA_DIR) + "/" + name, data.file(name));
    }
    data.write("prov.dat", "\"lon\",\"ENG\",-1,0.2,oops,0.2,0.3,\"London\"\r\n");
    test::TempFolder badStart;
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat"}) {
        std::filesystem::copy_file(std::string(WEM_DATA_DIR) + "/" + name, badStart.file(name));
    }
    badStart.write("start.dat", "\"Spring\",1901\r\n\"ENG\",\"A\",\"nowhere\"\r\n");

    const struct {
        const char* name;
        std::vector<std::string> words;
        const char* messagePart;
    } cases[] = {
        {"no command", {}, "no command; the commands are new, blank, copy"},
        {"unknown command", {"frobnicate", "out.wem"}, "unknown command \"frobnicate\""},
        {"new without OUT", {"new"}, "error: usage: wem-cli [--data DIR] new OUT"},
        {"new with two files", {"new", "out.wem", "other.wem"}, "new OUT"},
        {"copy without OUT", {"copy", fixture("v55.wem")}, "copy IN OUT"},
        {"--data without folder", {"--data"}, "option --data needs a value: DIR"},
        {"damaged prov.dat", {"--data", data.path(), "new", "out.wem"}, "prov.dat, line 1: "},
        {"damaged start.dat",
         {"--data", badStart.path(), "blank", "out.wem"},
         "start.dat, line 2: unknown location \"nowhere\""},
        {"missing data", {"--data", "/nonexistent/folder", "new", "out.wem"}, "prov.dat"},
        {"missing input", {"copy", "none.wem", "out.wem"}, "none.wem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const RunResult result = runCli(folder, c.words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(lineCount(result.err), 1) << result.err;
        EXPECT_EQ(result.err.rfind("wem-cli: error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.messagePart), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(folder.file("out.wem")));
    }
}

TEST(WemCli, NameRepairsBeyondTheTwentiethAreReportedAndTheCommandGoesOn) {
    test::TempFolder data;
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "start.dat"}) {
        std::filesystem::copy_file(std::string(WEM_DATA_DIR) + "/" + name, data.file(name));
    }
    std::string pairs;
    for (int i = 0; i < 22; ++i) {
        pairs += "\"Q" + std::to_string(10 + i) + "\",\"lon\"\r\n";
    }
    data.write("fixnames.dat", pairs);
    test::TempFolder folder;
    const RunResult result = runCli(folder, {"--data", data.path(), "new", "out.wem"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
    EXPECT_EQ(result.err.rfind("wem-cli: warning: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("fixnames.dat, line 21: only the first 20"), std::string::npos)
        << result.err;
    EXPECT_EQ(folder.read("out.wem"), engineFile(NewGame));
}

TEST(WemCli, ADamagedOrUnplaceableGameFileLeavesTheOutputAlone) {
    test::TempFolder folder;
    folder.write("out.wem", "keep me");
    folder.write("damaged.wem", "\"WEM v5.5\"\r\n\"T\",\"Spring\",19x1,\"moves\"\r\n");
    RunResult result = runCli(folder, {"copy", "damaged.wem", "out.wem"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "wem-cli: error: damaged.wem, line 2: expected a whole number, found \"19x1\"\n");
    EXPECT_EQ(folder.read("out.wem"), "keep me");

    folder.write("unknown.wem", "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n1\r\n"
                                "\"xyz\",\"\",0,\"\"\r\n0\r\n");
    result = runCli(folder, {"copy", "unknown.wem", "out.wem"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "wem-cli: error: Unknown province: xyz\n");
    EXPECT_EQ(folder.read("out.wem"), "keep me");
}

// A file whose text holds a double quote reads, for report too, and a command that would
// have to write the text into a game file refuses it as bad input, naming the line.
TEST(WemCli, ATextNoGameFileCanKeepIsBadInputWhereItWouldBeWritten) {
    test::TempFolder folder;
    folder.write("out.wem", "keep me");
    folder.write("quote.wem", "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n"
                              "0\r\n0\r\n1\r\n\"ENG\",Al \"the fox\"\r\n");
    const std::string refusal = "wem-cli: error: quote.wem, line 8: a text holds a double quote "
                                "(\"), which a game file has no way to keep, so the game cannot "
                                "be saved as it is\n";
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"copy", "quote.wem", "out.wem"},
          {"next", "quote.wem", "out.wem"},
          {"resolve", "quote.wem", "out.wem", "--yes"}}) {
        SCOPED_TRACE(words.front());
        const RunResult result = runCli(folder, words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, refusal);
        EXPECT_EQ(folder.read("out.wem"), "keep me");
    }
    const RunResult report = runCli(folder, {"report", "quote.wem"});
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.out.rfind("T\r\nSpring 1901\r\n", 0), 0u) << report.out;
}

TEST(WemCli, AFailedWriteSaysSo) {
    test::TempFolder folder;
    const RunResult result = runCli(folder, {"new", "no/such/folder/out.wem"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
    EXPECT_NE(result.err.find("no/such/folder/out.wem"), std::string::npos);
}

// wem-cli writes regular files only: a pipe or a device named as OUT is refused with status
// 1 and left as it is, never replaced (render: CliRenderTest); a link to a file is kept and
// the file written.
TEST(WemCli, OutputsThatAreNoRegularFileAreRefusedAndLinksKept) {
    test::TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "in.wem"}).status, 0);
    ASSERT_TRUE(test::makeFifo(folder.file("pipe.wem")));
    const std::vector<std::vector<std::string>> refused = {
        {"new", "pipe.wem"},
        {"copy", "in.wem", "pipe.wem"},
        {"next", "in.wem", "pipe.wem"},
    };
    for (const auto& words : refused) {
        SCOPED_TRACE(words.front());
        const RunResult result = runCli(folder, words);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(lineCount(result.err), 1) << result.err;
        EXPECT_NE(result.err.find("not a regular file"), std::string::npos) << result.err;
        EXPECT_TRUE(std::filesystem::is_fifo(folder.file(words.back())));
    }

    std::filesystem::create_directory(folder.file("store"));
    std::filesystem::create_symlink("store/kept.wem", folder.file("link.wem"));
    const RunResult result = runCli(folder, {"copy", "in.wem", "link.wem"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(
        std::filesystem::is_symlink(std::filesystem::symlink_status(folder.file("link.wem"))));
    EXPECT_EQ(folder.read("store/kept.wem"), folder.read("in.wem"));
}

} // namespace
} // namespace wem
