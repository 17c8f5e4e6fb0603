// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/RecoveryLines.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <regex>

namespace wem::test {
namespace {

app::RecoveryLines someLines() {
    return {{QStringLiteral("/games/front_s01.wem"), false},
            {"FRA A(par) retreat pic ", "GER F(kie) disband"},
            {"ENG build F(lon)"}};
}

void expectSameLines(const app::RecoveryLines& read, const app::RecoveryLines& written,
                     const std::string& what) {
    EXPECT_EQ(read.file, written.file) << what;
    EXPECT_EQ(read.retreatLines, written.retreatLines) << what;
    EXPECT_EQ(read.adjustmentLines, written.adjustmentLines) << what;
}

// Written with CRLF line ends; read back exactly, trailing blanks included, whatever the
// line ends became.
TEST(RecoveryLines, ReadBackAsWrittenWithAnyLineEnds) {
    TempFolder folder;
    const app::RecoveryLines written = someLines();
    const auto text = app::RecoveryLinesText(written, folder.file("work.lines"));
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    const std::string& crlf = std::get<std::string>(text);
    EXPECT_EQ(crlf.find('\n'), crlf.find("\r\n") + 1);
    for (const auto& [what, ends] :
         {std::pair{"CRLF", "\r\n"}, std::pair{"LF", "\n"}, std::pair{"CR", "\r"}}) {
        const std::string path =
            folder.write("work.lines", std::regex_replace(crlf, std::regex("\r\n"), ends));
        const auto read = app::ReadRecoveryLines(path);
        ASSERT_TRUE(std::holds_alternative<app::RecoveryLines>(read)) << what;
        expectSameLines(std::get<app::RecoveryLines>(read), written, what);
    }
}

TEST(RecoveryLines, ADamagedFileNamesItsLine) {
    TempFolder folder;
    const auto text = app::RecoveryLinesText(someLines(), folder.file("work.lines"));
    const std::string good = std::get<std::string>(text);
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() - 20)},
        {"a line too many", good + "\"ENG build A(lvp)\"\r\n"},
        {"a negative count", std::regex_replace(good, std::regex("\r\n2\r\n"), "\r\n-2\r\n")},
        {"no version", good.substr(good.find("\r\n") + 2)},
    };
    for (const auto& [what, damaged] : cases) {
        const auto read = app::ReadRecoveryLines(folder.write("work.lines", damaged));
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << what;
        EXPECT_EQ(std::get<FileError>(read).file, folder.file("work.lines")) << what;
        EXPECT_GT(std::get<FileError>(read).line, 0) << what;
    }
}

TEST(RecoveryLines, ATextTheFormatCannotHoldIsRefused) {
    app::RecoveryLines lines = someLines();
    lines.file.name = QStringLiteral("/games/\"quoted\".wem");
    EXPECT_TRUE(std::holds_alternative<FileError>(app::RecoveryLinesText(lines, "work.lines")));
}

} // namespace
} // namespace wem::test
