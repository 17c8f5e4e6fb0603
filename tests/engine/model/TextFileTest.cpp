// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextFile.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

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
}

namespace fs = std::filesystem;

using test::NamesIn;

mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

std::function<void(const test::TempFolder&)> fileWithPermissions(mode_t permissions) {
    return [permissions](const test::TempFolder& f) {
        f.write("game.wem", "old");
        ::chmod(f.file("game.wem").c_str(), permissions);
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
        mode_t permissions;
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
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0644), 0);
    fs::create_symlink("pipe", folder.file("link to pipe"));
    fs::create_directory(folder.file("folder"));
    std::vector<std::string> targets = {"pipe", "link to pipe", "folder"};
    if (::mknod(folder.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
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

} // namespace
} // namespace wem
