// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include "support/ChildProcess.h"
#include "support/NonRegularFiles.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace wem {
namespace {

TEST(SplitLines, AcceptsEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    }
}

TEST(TextFile, WritesAtomicallyAndReadsBack) {
    test::TempFolder folder;
    const std::string path = folder.write("a.txt", "old");
    ASSERT_FALSE(WriteFileAtomically(path, std::string("new\r\n\0x", 7)).has_value());
    auto contents = ReadTextFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(contents));
    EXPECT_EQ(std::get<std::string>(contents), std::string("new\r\n\0x", 7));

    EXPECT_TRUE(std::holds_alternative<FileError>(ReadTextFile(folder.file("none"))));
    EXPECT_TRUE(std::holds_alternative<FileError>(ReadTextFile(folder.path())));
    const auto error = WriteFileAtomically(folder.file("no/such/folder.txt"), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, folder.file("no/such/folder.txt"));
    EXPECT_EQ(error->reason, "the folder " + folder.file("no/such") + " does not exist");
}

namespace fs = std::filesystem;

using test::NamesIn;

unsigned permissionsOf(const std::string& path) {
    return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask);
}

void setPermissions(const std::string& path, unsigned permissions) {
    fs::permissions(path, static_cast<fs::perms>(permissions));
}

std::function<void(const test::TempFolder&)> fileWithPermissions(unsigned permissions) {
    return [permissions](const test::TempFolder& f) {
        f.write("game.wem", "old");
        setPermissions(f.file("game.wem"), permissions);
    };
}

// A save keeps what the file is: a link stays a link and the file it points to is written,
// the file keeps its permission bits, and nothing is left beside it.
TEST(TextFile, WritingKeepsLinksAndPermissions) {
    const struct {
        const char* name;
        std::function<void(const test::TempFolder&)> prepare;
        const char* written; // the file that must hold the new contents
        std::vector<std::string> links;
        unsigned permissions;
    } cases[] = {
        {"a plain file",
         [](const test::TempFolder& f) { f.write("game.wem", "old"); },
         "game.wem",
         {},
         0644},
        {"a relative link",
         [](const test::TempFolder& f) {
             fs::create_directory(f.file("store"));
             f.write("store/real.wem", "old");
             fs::create_symlink("store/real.wem", f.file("game.wem"));
         },
         "store/real.wem",
         {"game.wem"},
         0644},
        {"a chain of links, the last absolute",
         [](const test::TempFolder& f) {
             f.write("real.wem", "old");
             fs::create_symlink(f.file("real.wem"), f.file("middle.wem"));
             fs::create_symlink("middle.wem", f.file("game.wem"));
         },
         "real.wem",
         {"game.wem", "middle.wem"},
         0644},
        {"a link to a file not yet there",
         [](const test::TempFolder& f) { fs::create_symlink("new.wem", f.file("game.wem")); },
         "new.wem",
         {"game.wem"},
         0},
        {"a file only its owner may read", fileWithPermissions(0600), "game.wem", {}, 0600},
        {"a file all may write", fileWithPermissions(0666), "game.wem", {}, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        c.prepare(folder);
        const std::vector<std::string> before = NamesIn(folder.path());
        ASSERT_EQ(WriteFileAtomically(folder.file("game.wem"), "new"), std::nullopt);
        EXPECT_EQ(folder.read(c.written), "new");
        for (const std::string& link : c.links) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(link)))) << link;
        }
        if (c.permissions != 0) {
            EXPECT_EQ(permissionsOf(folder.file(c.written)), c.permissions);
        }
        std::vector<std::string> expected = before;
        if (fs::path(c.written).parent_path().empty()) {
            expected.push_back(c.written);
            std::sort(expected.begin(), expected.end());
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        }
        EXPECT_EQ(NamesIn(folder.path()), expected) << "no temporary file left";
    }
}

// A pipe, a device or a folder is never replaced; nothing is written into it either.
TEST(TextFile, WritingRefusesTargetsThatAreNoRegularFile) {
    test::TempFolder folder;
    ASSERT_TRUE(test::makeFifo(folder.file("pipe")));
    fs::create_symlink("pipe", folder.file("link to pipe"));
    fs::create_directory(folder.file("folder"));
    std::vector<std::string> targets = {"pipe", "link to pipe", "folder"};
    if (test::makeNullDevice(folder.file("null"))) {
        targets.push_back("null");
    }
    const std::vector<std::string> before = NamesIn(folder.path());
    for (const std::string& name : targets) {
        SCOPED_TRACE(name);
        const auto error = WriteFileAtomically(folder.file(name), "new");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file, folder.file(name));
        EXPECT_NE(error->reason.find("not a regular file"), std::string::npos) << error->reason;
    }
    EXPECT_EQ(NamesIn(folder.path()), before);
    EXPECT_TRUE(fs::is_fifo(folder.file("pipe")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("link to pipe"))));
    EXPECT_TRUE(fs::is_directory(folder.file("folder")));
}

#ifdef _WIN32
// Windows keeps the device names in every folder, whatever the extension: a save refuses
// them as it refuses a folder, and makes nothing beside them.
TEST(TextFile, WritingRefusesWindowsDeviceNamesAndFolders) {
    test::TempFolder folder;
    fs::create_directory(folder.file("folder"));
    for (const char* name :
         {"NUL", "nul.wem", "CON", "Aux.txt", "COM1", "lpt9.wem", "PRN ", "CONOUT$", "folder"}) {
        SCOPED_TRACE(name);
        const auto error = WriteFileAtomically(folder.file(name), "new");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->reason, "not a regular file; it is not replaced");
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"folder"});
}

// A save over a file keeps its attributes (ReplaceFileW): a hidden file stays hidden.
TEST(TextFile, ASaveKeepsTheWindowsAttributesOfTheFile) {
    test::TempFolder folder;
    const fs::path path = folder.write("game.wem", "old");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(WriteFileAtomically(path.string(), "new"), std::nullopt);
    EXPECT_EQ(folder.read("game.wem"), "new");
    EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"game.wem"});
}
#endif

// The longest name a folder holds saves, new and over an old file: the temporary file's name
// is never made from the target's.
TEST(TextFile, ANameOfTheLongestLengthSaves) {
    test::TempFolder folder;
    const std::string name = std::string(251, 'n') + ".wem";
    ASSERT_EQ(name.size(), 255u);
    ASSERT_EQ(WriteFileAtomically(folder.file(name), "first"), std::nullopt);
    ASSERT_EQ(WriteFileAtomically(folder.file(name), "second"), std::nullopt);
    EXPECT_EQ(folder.read(name), "second");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{name});
}

// A file whose permission bits deny the saver is refused with its name and left as it is,
// as a careful editor refuses it: one without any write bit even for the superuser, one
// of another user's for an ordinary user.
TEST(TextFile, AFileTheUserMayNotWriteIsNotReplaced) {
    test::TempFolder folder;
    const std::string path = folder.write("game.wem", "old");
    setPermissions(path, 0444);
    auto error = WriteFileAtomically(path, "new");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), path + ": the file is read-only; it is not replaced");
    EXPECT_EQ(folder.read("game.wem"), "old");
    EXPECT_EQ(permissionsOf(path), 0444);

    if (test::runningAsRoot()) {
        setPermissions(path, 0644);
        setPermissions(folder.path(), 0777);
        const std::string said = test::runInChild([&] {
            if (!test::giveUpRoot()) {
                return std::string("cannot give up root");
            }
            const auto refused = WriteFileAtomically(path, "new");
            return refused ? refused->message() : std::string("saved");
        });
        EXPECT_EQ(said, path + ": you may not write this file (its permissions forbid it); it "
                               "is not replaced");
    }
    EXPECT_EQ(folder.read("game.wem"), "old");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"game.wem"});
}

// A save removes the temporary files of ours that a killed program left in the folder, and
// only those: not one that a running program holds, not one of another user's, not a name
// of another pattern.
TEST(TextFile, ASaveRemovesStaleTemporaryFilesOfOursOnly) {
    test::TempFolder folder;
    folder.write(".wem-0stale00.tmp", "left by a kill");
    folder.write(".wem-1held00.tmp", "being written");
    const std::vector<std::string> others = {".game.wem.tmp123456", ".wem-short.tmp",
                                             ".wem-UPPER000.tmp", "wem-0stale00.tmp",
                                             ".wem-0stale00.tmp~"};
    for (const std::string& name : others) {
        folder.write(name, "not ours");
    }
    const test::HeldFile held(folder.file(".wem-1held00.tmp"));
    ASSERT_TRUE(held.held());
    const bool root = test::runningAsRoot();
    if (root) {
        folder.write(".wem-2other0.tmp", "another user's");
        ASSERT_TRUE(test::giveToNobody(folder.file(".wem-2other0.tmp")));
    }

    ASSERT_EQ(WriteFileAtomically(folder.file("game.wem"), "new"), std::nullopt);
    std::vector<std::string> expected = others;
    expected.push_back(".wem-1held00.tmp");
    expected.push_back("game.wem");
    if (root) {
        expected.push_back(".wem-2other0.tmp");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder.path()), expected);
}

// Saves killed at random moments leave the old file or the new one, whole, and no
// temporary file once the next save is done.
TEST(TextFile, ASaveKilledAnyMomentLeavesTheOldFileOrTheNewOne) {
    constexpr int kKills = 12;
    const std::string oldContents(3 << 20, 'o');
    const std::string newContents(3 << 20, 'n');
    test::TempFolder folder;
    const std::string path = folder.write("game.wem", oldContents);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> microseconds(0, 30000);
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_TRUE(test::killWhileRunning([&] { WriteFileAtomically(path, newContents); },
                                           microseconds(random)));
        const std::string contents = folder.read("game.wem");
        EXPECT_TRUE(contents == oldContents || contents == newContents)
            << "a partial file of " << contents.size() << " bytes";
    }
    ASSERT_EQ(WriteFileAtomically(path, "last"), std::nullopt);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"game.wem"});
}

} // namespace
} // namespace wem
