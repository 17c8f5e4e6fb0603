// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFile.h"
#include "game/StartPosition.h"
#include "model/MapDefinition.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace wem {
namespace {

namespace fs = std::filesystem;

const char* const kCannotGiveUpRoot = "cannot give up root";
const char* const kRootStays = "running as root without the right to become another user";

Game gameTitled(const std::string& title) {
    Game game;
    EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
    EXPECT_FALSE(NewGame(game, WEM_DATA_DIR).has_value());
    game.title = title;
    return game;
}

// A folder "games" holding game.wem, saved from an older situation.
class SaveFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(games);
        ASSERT_FALSE(WriteGameFile(gameTitled("Old game"), path).has_value());
        oldBytes = folder.read("games/game.wem");
    }
    void TearDown() override { chmod(games.c_str(), 0755); }

    // Saves the newer situation in a child that `prepare` has set up; returns the error
    // message, "saved", or why the child could not be prepared.
    std::string saveInChild(const std::function<std::string()>& prepare) {
        const Game newer = gameTitled("Newer game");
        return test::runInChild([&] {
            const std::string refusal = prepare();
            if (!refusal.empty()) {
                return refusal;
            }
            const auto error = WriteGameFile(newer, path);
            return error ? error->message() : std::string("saved");
        });
    }

    // Saves as a user for whom file permissions count; nothing when root cannot be given up.
    std::optional<std::string> saveAsUser() {
        const std::string said =
            saveInChild([] { return test::giveUpRoot() ? "" : kCannotGiveUpRoot; });
        return said == kCannotGiveUpRoot ? std::nullopt : std::optional<std::string>(said);
    }

    void expectRefusedAndOldFileKept(const std::string& said, const std::string& reason) {
        EXPECT_EQ(said.rfind(path + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_EQ(folder.read("games/game.wem"), oldBytes);
        EXPECT_EQ(test::NamesIn(games), std::vector<std::string>{"game.wem"})
            << "no temporary file left";
    }

    test::TempFolder folder;
    const std::string games = folder.file("games");
    const std::string path = folder.file("games/game.wem");
    std::string oldBytes;
};

TEST_F(SaveFaultTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(games.c_str(), 0555), 0);
    const std::optional<std::string> said = saveAsUser();
    if (!said) {
        GTEST_SKIP() << kRootStays;
    }
    expectRefusedAndOldFileKept(*said, "cannot be written");
}

// In a folder with the sticky bit, like /tmp, a user may add files but not replace a file
// that belongs to someone else, even one all may write: the temporary file is written and
// cannot be renamed.
TEST_F(SaveFaultTest, AFileThatCannotBeReplacedKeepsItsContents) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, so that the old file belongs to another user than the saver";
    }
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(games.c_str(), 01777), 0);
    const std::optional<std::string> said = saveAsUser();
    if (!said) {
        GTEST_SKIP() << kRootStays;
    }
    expectRefusedAndOldFileKept(*said, "cannot be replaced");
}

// The file size limit stops the writing of the temporary file after its first bytes, as a
// full disk would.
TEST_F(SaveFaultTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
    constexpr rlim_t kBytesThatFit = 100;
    ASSERT_GT(oldBytes.size(), 10 * kBytesThatFit) << "the new file is far longer than the limit";
    const std::string said =
        saveInChild([] { return test::limitFileSize(kBytesThatFit) ? "" : "no file size limit"; });
    expectRefusedAndOldFileKept(said, "cannot be written");
}

} // namespace
} // namespace wem
