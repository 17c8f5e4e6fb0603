#include "model/TextFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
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

} // namespace
} // namespace wem
