// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "support/TextLines.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace wem {
namespace {

namespace fs = std::filesystem;

using test::runCli;
using test::RunResult;
using test::TempFolder;

// The text a reader sees of an HTML body: the tags dropped (each ends a word), the five
// escapes the report writes read back.
std::string visibleHtmlText(const std::string& html) {
    const std::size_t start = html.find("<body>");
    const std::size_t end = html.find("</body>");
    std::string text;
    bool inTag = false;
    for (char c : html.substr(start, end - start)) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
            text += ' ';
        } else if (!inTag) {
            text += c;
        }
    }
    const std::array<std::pair<const char*, const char*>, 5> escapes = {
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}};
    for (const auto& [escape, character] : escapes) {
        for (std::size_t at; (at = text.find(escape)) != std::string::npos;) {
            text.replace(at, std::string(escape).size(), character);
        }
    }
    return text;
}

// The text a reader sees of the report's Markdown: no heading or list marks, no escapes.
std::string visibleMarkdownText(const std::string& markdown) {
    std::istringstream lines(markdown);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        for (const char* mark : {"## ", "# ", "- "}) {
            if (line.starts_with(mark)) {
                line.erase(0, std::string(mark).size());
                break;
            }
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && std::ispunct(line[i + 1])) {
                continue;
            }
            text += line[i];
        }
        text += '\n';
    }
    return text;
}

// What a command prints (stdout and stderr) and its exit status.
std::pair<int, std::string> commandOutput(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot start: " + command};
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    return {pclose(pipe), output};
}

// What two validators find wrong with the document, "" when neither finds anything: HTML
// Tidy (errors and warnings) and html5lib's strict parser, which refuses every parse error
// of the HTML standard. scripts/install-packages installs both (tidy, python3-html5lib).
std::string htmlFindings(const TempFolder& folder, const std::string& html) {
    const std::string path = folder.write("checked.html", html);
    std::string tidyCommand = "tidy -q -e --show-info no";
    test::appendQuoted(tidyCommand, path);
    std::string parserCommand =
        "/usr/bin/python3 -c 'import html5lib, sys; "
        "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], \"rb\").read())'";
    test::appendQuoted(parserCommand, path);
    const auto [tidyStatus, tidy] = commandOutput(tidyCommand);
    const auto [parserStatus, parser] = commandOutput(parserCommand);
    std::string findings;
    if (tidyStatus != 0 || !tidy.empty()) {
        findings += "tidy (" + std::to_string(tidyStatus) + "): " + tidy;
    }
    if (parserStatus != 0 || !parser.empty()) {
        findings += "html5lib (" + std::to_string(parserStatus) + "): " + parser;
    }
    return findings;
}

RunResult report(const TempFolder& folder, const std::string& game, const char* format) {
    return runCli(folder, {"report", game, "--format", format});
}

// The committed games' reports, each season of them: every format has the text's words,
// and the HTML is a valid document.
TEST(WemCliReportFormats, TheGamesReportsInEveryFormatHaveTheTextsWordsAndValidHtml) {
    TempFolder folder;
    int reports = 0;
    for (const char* game : {"classic", "clashes"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "games" / game / "expected")) {
            if (entry.path().extension() != ".wem") {
                continue;
            }
            SCOPED_TRACE(entry.path().string());
            const RunResult text = runCli(folder, {"report", entry.path().string()});
            const RunResult markdown = report(folder, entry.path().string(), "markdown");
            const RunResult html = report(folder, entry.path().string(), "html");
            ASSERT_EQ(text.status, 0) << text.err;
            ASSERT_EQ(markdown.status, 0) << markdown.err;
            ASSERT_EQ(html.status, 0) << html.err;
            EXPECT_EQ(report(folder, entry.path().string(), "text").out, text.out);
            EXPECT_EQ(test::WordsOf(visibleMarkdownText(markdown.out)), test::WordsOf(text.out));
            EXPECT_EQ(test::WordsOf(visibleHtmlText(html.out)), test::WordsOf(text.out));
            EXPECT_EQ(htmlFindings(folder, html.out), "");
            ++reports;
        }
    }
    EXPECT_GE(reports, 10);
}

TEST(WemCliReportFormats, ATitleWithMarkupCharactersComesOutAsWritten) {
    TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    std::string file = folder.read("a.wem");
    const std::string title = "\"KORVANTIS\"";
    file.replace(file.find(title), title.size(), "\"Tom & Jerry's <club> 1901\"");
    folder.write("a.wem", file);

    const RunResult html = report(folder, "a.wem", "html");
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("<h1>Tom &amp; Jerry&#39;s &lt;club&gt; 1901</h1>"), std::string::npos)
        << html.out;
    EXPECT_EQ(htmlFindings(folder, html.out), "");
    EXPECT_EQ(test::WordsOf(visibleHtmlText(html.out)),
              test::WordsOf(runCli(folder, {"report", "a.wem"}).out));
}

TEST(WemCliReportFormats, AnUnknownFormatIsBadUsage) {
    TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"report", "a.wem", "--format", "pdf"},
          {"report", "a.wem", "--format"},
          {"report", "a.wem", "--format", "html", "--format", "text"},
          {"report", "--format", "html"}}) {
        const RunResult result = runCli(folder, words);
        EXPECT_EQ(result.status, 2) << words.back();
        EXPECT_EQ(test::lineCount(result.err), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace wem
