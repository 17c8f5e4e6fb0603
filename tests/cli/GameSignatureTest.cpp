// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace wem {
namespace {

namespace fs = std::filesystem;

using test::runCli;
using test::TempFolder;

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Step {
    int status = 0;
    std::vector<std::string> words;
    std::string stdoutFile; // "" when stdout is not kept
};

// script.txt: "STATUS WORDS... [> NAME]" per line, "#" lines are comments.
std::vector<Step> readScript(const fs::path& path) {
    std::vector<Step> steps;
    std::istringstream lines(fileBytes(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        Step step;
        words >> step.status;
        std::string word;
        while (words >> word) {
            if (word == ">") {
                words >> step.stdoutFile;
            } else {
                step.words.push_back(word);
            }
        }
        steps.push_back(step);
    }
    return steps;
}

std::set<std::string> fileNames(const fs::path& folder, const std::set<std::string>& extensions) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (extensions.count(entry.path().extension().string()) != 0) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Replays every committed game with wem-cli and compares what it writes, byte for byte,
// with the files kept when the game was checked by hand: any change of the rules shows.
TEST(GameSignatures, ReplayedGamesGiveTheCommittedFiles) {
    const fs::path games = fs::path(WEM_FIXTURE_DIR) / "games";
    int replayed = 0;
    for (const auto& game : fs::directory_iterator(games)) {
        if (!fs::exists(game.path() / "script.txt")) {
            continue;
        }
        SCOPED_TRACE(game.path().filename().string());
        ++replayed;
        TempFolder work;
        for (const std::string& orders : fileNames(game.path(), {".txt"})) {
            if (orders != "script.txt") {
                fs::copy_file(game.path() / orders, work.file(orders));
            }
        }
        std::string questions;
        for (const Step& step : readScript(game.path() / "script.txt")) {
            const auto result = runCli(work, step.words);
            ASSERT_EQ(result.status, step.status) << step.words[0] << " " << step.words[1];
            questions += result.err;
            if (!step.stdoutFile.empty()) {
                work.write(step.stdoutFile, result.out);
            }
        }
        work.write("questions.log", questions);

        const fs::path expected = game.path() / "expected";
        const std::set<std::string> kept = {".wem", ".report", ".log"};
        EXPECT_EQ(fileNames(work.path(), kept), fileNames(expected, kept));
        for (const std::string& name : fileNames(expected, kept)) {
            SCOPED_TRACE(name);
            EXPECT_EQ(work.read(name), fileBytes(expected / name));
        }
    }
    EXPECT_GT(replayed, 0);
}

} // namespace
} // namespace wem
