// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "support/TextLines.h"

#include <array>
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

// What a validator prints (stdout, then stderr) and its exit status.
std::pair<int, std::string> validatorOutput(const TempFolder& folder, const std::string& program,
                                            const std::vector<std::string>& words) {
    folder.write("no-input.txt", "");
    const test::ChildFiles files = {folder.file("no-input.txt"), folder.file("found.txt"),
                                    folder.file("said.txt")};
    const int status = test::runChild(program, words, folder.path(), files);
    return {status, folder.read("found.txt") + folder.read("said.txt")};
}

// What two validators find wrong with the document, "" when neither finds anything: HTML
// Tidy (errors and warnings) and html5lib's strict parser, which refuses every parse error
// of the HTML standard. scripts/install-packages installs both (tidy, python3-html5lib).
std::string htmlFindings(const TempFolder& folder, const std::string& html) {
    const std::string path = folder.write("checked.html", html);
    const auto [tidyStatus, tidy] =
        validatorOutput(folder, "/usr/bin/tidy", {"-q", "-e", "--show-info", "no", path});
    const auto [parserStatus, parser] =
        validatorOutput(folder, "/usr/bin/python3",
                        {"-c",
                         "import html5lib, sys; "
                         "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], \"rb\").read())",
                         path});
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

// The game files of the committed games, each season of them.
std::vector<std::string> committedGameFiles() {
    std::vector<std::string> paths;
    for (const char* game : {"classic", "clashes"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "games" / game / "expected")) {
            if (entry.path().extension() == ".wem") {
                paths.push_back(entry.path().string());
            }
        }
    }
    return paths;
}

// A game whose title holds the characters that markup escapes.
std::string gameWithMarkupTitle(const TempFolder& folder) {
    EXPECT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    std::string file = folder.read("a.wem");
    const std::string title = "\"KORVANTIS\"";
    file.replace(file.find(title), title.size(), "\"Tom & Jerry's <club> 1901\"");
    return folder.write("a.wem", file);
}

// The committed games' reports, each season of them: every format has the text's words.
TEST(WemCliReportFormats, TheGamesReportsInEveryFormatHaveTheTextsWords) {
    TempFolder folder;
    const std::vector<std::string> games = committedGameFiles();
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        const RunResult text = runCli(folder, {"report", game});
        const RunResult markdown = report(folder, game, "markdown");
        const RunResult html = report(folder, game, "html");
        ASSERT_EQ(text.status, 0) << text.err;
        ASSERT_EQ(markdown.status, 0) << markdown.err;
        ASSERT_EQ(html.status, 0) << html.err;
        EXPECT_EQ(report(folder, game, "text").out, text.out);
        EXPECT_EQ(test::WordsOf(visibleMarkdownText(markdown.out)), test::WordsOf(text.out));
        EXPECT_EQ(test::WordsOf(visibleHtmlText(html.out)), test::WordsOf(text.out));
    }
    EXPECT_GE(games.size(), 10u);
}

// Every HTML report of the committed games, and one of a title with markup characters, is a
// valid document.
TEST(WemCliReportFormats, TheHtmlReportsAreValidDocuments) {
    TempFolder folder;
    std::vector<std::string> games = committedGameFiles();
    games.push_back(gameWithMarkupTitle(folder));
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        const RunResult html = report(folder, game, "html");
        ASSERT_EQ(html.status, 0) << html.err;
        EXPECT_EQ(htmlFindings(folder, html.out), "");
    }
}

// What python3's json module finds wrong with the document against the shape the README
// gives, "" when nothing: the top level, then every order, retreat and adjustment with its
// line, result and explanation, the reasons beside them.
std::string jsonFindings(const TempFolder& folder, const std::string& json) {
    const std::string path = folder.write("checked.json", json);
    const char* script = "import json, sys\n"
                         "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                         "assert d['version'] == 1\n"
                         "for key in ('title', 'season', 'stage'):\n"
                         "    assert isinstance(d[key], str), key\n"
                         "assert isinstance(d['year'], int)\n"
                         "assert d['rules'] in (None, 'wem', 'standard')\n"
                         "assert isinstance(d['situation']['units'], list)\n"
                         "assert isinstance(d['situation']['centres'], list)\n"
                         "for array in ('orders', 'retreats', 'adjustments'):\n"
                         "    for item in d[array]:\n"
                         "        for key in ('line', 'result', 'explanation'):\n"
                         "            assert isinstance(item[key], str), (array, key)\n"
                         "        assert isinstance(item['gameTextLine'], int)\n"
                         "        assert d['rules'] is None or item['explanation'], item\n"
                         "for order in d['orders']:\n"
                         "    if d['rules']:\n"
                         "        assert order['kind'] in ('move', 'support', 'convoy', 'hold')\n"
                         "        assert (order['move'] is not None) == (order['kind'] == 'move')\n"
                         "        if order['move']:\n"
                         "            assert isinstance(order['move']['strength']['value'], int)\n";
    const auto [status, output] = validatorOutput(folder, "/usr/bin/python3", {"-c", script, path});
    return status == 0 && output.empty() ? ""
                                         : "python3 (" + std::to_string(status) + "): " + output;
}

// With --explain the Markdown and HTML carry a sentence under every order line, the HTML
// stays valid, and the JSON holds the same sentences in the documented shape.
TEST(WemCliReportFormats, TheExplainedReportsOfTheGamesCarryEveryOrdersSentence) {
    TempFolder folder;
    int explained = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "games" / "classic" / "expected")) {
        if (entry.path().extension() != ".wem") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        const std::string game = entry.path().string();
        const RunResult json = report(folder, game, "json");
        const RunResult markdown =
            runCli(folder, {"report", game, "--format", "markdown", "--explain"});
        const RunResult html = runCli(folder, {"report", game, "--format", "html", "--explain"});
        ASSERT_EQ(json.status, 0) << json.err;
        ASSERT_EQ(markdown.status, 0) << markdown.err;
        ASSERT_EQ(html.status, 0) << html.err;
        // Without the nested sentence items the Markdown is the report as before.
        std::istringstream lines(markdown.out);
        std::string withoutSentences;
        int sentences = 0;
        for (std::string line; std::getline(lines, line);) {
            sentences += line.starts_with("  - ") ? 1 : 0;
            withoutSentences += line.starts_with("  - ") ? "" : line + "\n";
        }
        EXPECT_EQ(withoutSentences, report(folder, game, "markdown").out);
        // One sentence for every order, retreat and adjustment of the data.
        const auto occurrences = [&json](const std::string& text) {
            int count = 0;
            for (std::size_t at = json.out.find(text); at != std::string::npos;
                 at = json.out.find(text, at + 1)) {
                ++count;
            }
            return count;
        };
        EXPECT_EQ(sentences,
                  occurrences("\"explanation\":\"") - occurrences("\"explanation\":\"\""));
        explained += occurrences("\"rules\":\"wem\"");
    }
    EXPECT_GE(explained, 8);
}

TEST(WemCliReportFormats, ExplainIsRefusedForTheTextReport) {
    TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    const RunResult result = runCli(folder, {"report", "a.wem", "--explain"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const RunResult json = report(folder, "a.wem", "json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"rules\":null"), std::string::npos) << json.out;
}

// The JSON of every season of the committed games, and of a season not resolved, has the
// documented shape; their explained HTML reports are valid documents.
TEST(WemCliReportFormats, TheExplainedReportsAreValidDocuments) {
    TempFolder folder;
    std::vector<std::string> games = committedGameFiles();
    ASSERT_EQ(runCli(folder, {"new", "a.wem"}).status, 0);
    games.push_back(folder.file("a.wem"));
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        const RunResult json = report(folder, game, "json");
        const RunResult html = runCli(folder, {"report", game, "--format", "html", "--explain"});
        ASSERT_EQ(json.status, 0) << json.err;
        ASSERT_EQ(html.status, 0) << html.err;
        EXPECT_EQ(jsonFindings(folder, json.out), "");
        EXPECT_EQ(htmlFindings(folder, html.out), "");
    }
}

TEST(WemCliReportFormats, ATitleWithMarkupCharactersComesOutAsWritten) {
    TempFolder folder;
    const std::string game = gameWithMarkupTitle(folder);
    const RunResult html = report(folder, game, "html");
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("<h1>Tom &amp; Jerry&#39;s &lt;club&gt; 1901</h1>"), std::string::npos)
        << html.out;
    EXPECT_EQ(test::WordsOf(visibleHtmlText(html.out)),
              test::WordsOf(runCli(folder, {"report", game}).out));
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
