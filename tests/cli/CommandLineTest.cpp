// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "game/ProgramVersion.h"
#include "model/TextFile.h"
#include "support/NonRegularFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

namespace fs = std::filesystem;

using test::runCli;
using test::RunResult;
using test::TempFolder;

const std::string kResolveUsage =
    "usage: wem-cli [--data DIR] resolve IN OUT [--orders FILE] [--yes] [--no]";
const std::string kMissingData =
    "wem-cli: error: " + (fs::path("/nonexistent") / "prov.dat").make_preferred().string() + ": ";

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// A folder holding the starting position as in.wem.
class WemCliCommandLine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(runCli(folder, {"new", "in.wem"}).status, 0); }

    TempFolder folder;
};

struct LineCase {
    const char* what;
    std::vector<std::string> words;
    int status;
    std::string out; // how stdout's first line begins; "" when nothing may be printed
    std::string err; // how stderr's first line begins; "" when nothing may be said
    std::string input = "";
};

TEST_F(WemCliCommandLine, EachCommandLineGivesItsStatusAndFirstLines) {
    const std::string gameFile = folder.read("in.wem");
    const LineCase cases[] = {
        {"--help", {"--help"}, 0, "usage: wem-cli [--data DIR] COMMAND [OPERANDS] [OPTIONS]", ""},
        {"-h", {"-h"}, 0, "usage: wem-cli [--data DIR] COMMAND", ""},
        {"--version", {"--version"}, 0, std::string("wem-cli ") + kProgramVersion, ""},
        {"--version after a command", {"next", "--version"}, 0, "wem-cli ", ""},
        {"a command's --help", {"new", "--help"}, 0, "usage: wem-cli [--data DIR] new OUT", ""},
        {"--help before the command", {"--help", "resolve"}, 0, kResolveUsage, ""},
        {"-h after the operands", {"resolve", "in.wem", "-h"}, 0, kResolveUsage, ""},
        {"--help wins over a bad line", {"resolve", "--zoom", "--help"}, 0, kResolveUsage, ""},
        {"--data DIR before", {"--data", "/nonexistent", "new", "a.wem"}, 2, "", kMissingData},
        {"--data=DIR before", {"--data=/nonexistent", "new", "a.wem"}, 2, "", kMissingData},
        {"--data DIR after", {"new", "a.wem", "--data", "/nonexistent"}, 2, "", kMissingData},
        {"--data=DIR between", {"new", "--data=/nonexistent", "a.wem"}, 2, "", kMissingData},
        {"--data of the program's own folder",
         {"--data", WEM_DATA_DIR, "new", "-"},
         0,
         "\"WEM v5.5\"",
         ""},
        {"--orders=FILE",
         {"resolve", "in.wem", "a.wem", "--orders=none.txt"},
         2,
         "",
         "wem-cli: error: none.txt: the file cannot be opened"},
        {"a command's option before its operands",
         {"resolve", "--orders", "none.txt", "in.wem", "a.wem"},
         2,
         "",
         "wem-cli: error: none.txt: "},
        {"-- ends the options", {"new", "--", "-x"}, 0, "", ""},
        {"an option word as a file without --",
         {"new", "-x"},
         2,
         "",
         "wem-cli: error: unknown option \"-x\"; usage: wem-cli [--data DIR] new OUT"},
        {"no command", {}, 2, "", "wem-cli: error: no command; the commands are new, blank, "},
        {"an unknown command",
         {"frobnicate"},
         2,
         "",
         "wem-cli: error: unknown command \"frobnicate\"; the commands are new, "},
        {"an unknown option",
         {"resolve", "in.wem", "a.wem", "--zoom"},
         2,
         "",
         "wem-cli: error: unknown option \"--zoom\"; " + kResolveUsage},
        {"a command's option before the command",
         {"--yes", "resolve", "in.wem", "a.wem"},
         2,
         "",
         "wem-cli: error: unknown option \"--yes\"; " + kResolveUsage},
        {"a missing value",
         {"resolve", "in.wem", "a.wem", "--orders"},
         2,
         "",
         "wem-cli: error: option --orders needs a value: FILE; " + kResolveUsage},
        {"an empty value",
         {"--data=", "new", "a.wem"},
         2,
         "",
         "wem-cli: error: option --data needs a value: DIR; usage: wem-cli [--data DIR] new OUT"},
        {"a value to a flag",
         {"resolve", "in.wem", "a.wem", "--yes=no"},
         2,
         "",
         "wem-cli: error: option --yes takes no value"},
        {"an option twice",
         {"resolve", "in.wem", "a.wem", "--no", "--no"},
         2,
         "",
         "wem-cli: error: option --no is given twice"},
        {"an operand too many",
         {"report", "in.wem", "a.wem"},
         2,
         "",
         "wem-cli: error: usage: wem-cli [--data DIR] report IN"},
        {"stdin as IN, stdout as OUT", {"copy", "-", "-"}, 0, "\"WEM v5.5\"", "", gameFile},
        {"stdin as IN of report", {"report", "-"}, 0, "KORVANTIS", "", gameFile},
        {"stdin as paste's FILE",
         {"paste", "ENG", "-"},
         0,
         "ENG A(lon) - NTH",
         "",
         "A lon - NTH\n"},
        {"a damaged game on stdin",
         {"copy", "-", "a.wem"},
         2,
         "",
         "wem-cli: error: stdin, line 2: ",
         "\"WEM v5.5\"\r\n"},
        {"stdin read twice",
         {"resolve", "-", "a.wem", "--orders", "-", "--no"},
         2,
         "",
         "wem-cli: error: stdin can be read once",
         gameFile},
        {"questions without a terminal",
         {"resolve", "-", "a.wem"},
         2,
         "",
         "wem-cli: error: stdin holds an input, so it cannot answer questions",
         gameFile},
        {"a device as OUT",
         {"new", test::kDeviceFile},
         1,
         "",
         std::string("wem-cli: error: ") + test::kDeviceFile + ": not a regular file"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult result = runCli(folder, c.words, c.input);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(firstLine(result.out).substr(0, c.out.size()), c.out);
        EXPECT_EQ(c.out.empty(), result.out.empty()) << result.out;
        EXPECT_EQ(firstLine(result.err).substr(0, c.err.size()), c.err);
        EXPECT_EQ(c.err.empty(), result.err.empty()) << result.err;
        EXPECT_EQ(test::lineCount(result.err), c.err.empty() ? 0 : 1) << result.err;
        EXPECT_FALSE(fs::exists(folder.file("a.wem")));
    }
}

TEST_F(WemCliCommandLine, HelpWritesNothingAndAfterDashDashEveryWordIsAFile) {
    ASSERT_EQ(runCli(folder, {"new", "--help"}).status, 0);
    ASSERT_EQ(runCli(folder, {"new", "-h"}).status, 0);
    EXPECT_FALSE(fs::exists(folder.file("--help")));
    EXPECT_FALSE(fs::exists(folder.file("-h")));

    for (const char* name : {"-x", "--help"}) {
        SCOPED_TRACE(name);
        const RunResult result = runCli(folder, {"copy", "--", "in.wem", name});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folder.read(name), folder.read("in.wem"));
    }
}

// "-" writes what the file would hold, and reads what a file holds, to the byte.
TEST_F(WemCliCommandLine, StdinAndStdoutCarryTheFilesBytes) {
    const std::string file = folder.read("in.wem");
    EXPECT_EQ(runCli(folder, {"new", "-"}).out, file);
    EXPECT_EQ(runCli(folder, {"copy", "-", "-"}, file).out, file);
    EXPECT_EQ(runCli(folder, {"report", "-"}, file).out, runCli(folder, {"report", "in.wem"}).out);

    folder.write("orders.txt", "ENG F(lon) - NTH\r\n");
    const RunResult fromFile =
        runCli(folder, {"resolve", "in.wem", "-", "--orders", "orders.txt", "--yes"});
    const RunResult fromStdin =
        runCli(folder, {"resolve", "in.wem", "-", "--orders", "-", "--yes"}, "ENG F(lon) - NTH\n");
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromStdin.out, fromFile.out);
    EXPECT_EQ(fromFile.out.rfind("\"WEM v5.5\"\r\n", 0), 0u);
    EXPECT_NE(fromFile.out, file);
}

// Whatever a command prints, a stdout that cannot take it (a full disk) fails the command.
TEST_F(WemCliCommandLine, AStdoutThatCannotBeWrittenIsAFailedOutput) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"--help"}, ""},
        {{"resolve", "--help"}, ""},
        {{"--version"}, ""},
        {{"new", "-"}, ""},
        {{"copy", "in.wem", "-"}, ""},
        {{"report", "in.wem"}, ""},
        {{"paste", "ENG"}, "A lon - NTH\n"},
        {{"province-at"}, "10 10\n"},
        {{"map-check"}, ""},
    };
    for (const auto& [words, input] : runs) {
        SCOPED_TRACE(words.front() + (words.size() > 1 ? " " + words[1] : ""));
        const RunResult result = runCli(folder, words, input, "/dev/full");
        EXPECT_EQ(result.status, 1);
        // The reason is lost when a write before the last one failed.
        EXPECT_EQ(result.err.rfind("wem-cli: error: stdout cannot be written", 0), 0u)
            << result.err;
        EXPECT_EQ(test::lineCount(result.err), 1) << result.err;
    }
}

// The names in the command list of the program's help.
std::vector<std::string> listedCommands(const std::string& help) {
    std::vector<std::string> names;
    const std::vector<std::string> lines = SplitLines(help);
    auto line = std::find(lines.begin(), lines.end(), "Commands:");
    for (++line; line != lines.end() && !line->empty(); ++line) {
        if (line->rfind("  ", 0) == 0 && (*line)[2] != ' ') {
            names.push_back(line->substr(2, line->find(' ', 2) - 2));
        }
    }
    return names;
}

// Every command is in the program's help with the summary of its own help, and every help
// fits a terminal of 80 columns.
TEST_F(WemCliCommandLine, TheHelpShowsEveryCommandWithItsSummary) {
    const RunResult help = runCli(folder, {"--help"});
    ASSERT_EQ(help.status, 0);
    const std::vector<std::string> names = listedCommands(help.out);
    for (const char* name : {"new", "blank", "copy", "resolve", "next", "report", "paste",
                             "province-at", "map-check"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    std::vector<std::string> helps = {help.out};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const RunResult own = runCli(folder, {name, "--help"});
        ASSERT_EQ(own.status, 0);
        EXPECT_EQ(own.err, "");
        EXPECT_EQ(own.out.rfind("usage: wem-cli [--data DIR] " + name, 0), 0u);
        const std::vector<std::string> lines = SplitLines(own.out);
        const auto blank = std::find(lines.begin(), lines.end(), "");
        ASSERT_LT(blank + 1, lines.end());
        const std::string summary = *(blank + 1);
        EXPECT_FALSE(summary.empty());
        EXPECT_NE(help.out.find("\n      " + summary + "\n"), std::string::npos) << summary;
        helps.push_back(own.out);
    }
    for (const std::string& text : helps) {
        for (const std::string& line : SplitLines(text)) {
            EXPECT_LE(line.size(), 80u) << line;
        }
    }
    const std::string resolve = runCli(folder, {"resolve", "--help"}).out;
    for (const char* option :
         {"\n  --orders FILE ", "\n  --yes ", "\n  --no ", "\n  --data DIR "}) {
        EXPECT_NE(resolve.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace wem
