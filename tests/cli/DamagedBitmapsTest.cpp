// SPDX-License-Identifier: GPL-3.0-or-later
// Each map bitmap damaged in twelve ways: every command that draws or reads the map
// pictures refuses it alike, with the one message of the bitmap check naming the file, and
// writes nothing.

#include "support/DamagedBitmaps.h"

#include "CliRun.h"
#include "model/BmpHeader.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(DamagedBitmaps, EveryMapCommandReportsEachTheSameWay) {
    // The damage is written into a scratch copy of the data folder, so the files under
    // WEM_DATA_DIR stay as they are.
    test::TempFolder data;
    for (const auto& entry : std::filesystem::directory_iterator(WEM_DATA_DIR)) {
        std::filesystem::copy_file(entry.path(), data.file(entry.path().filename().string()));
    }
    test::TempFolder work;
    const std::string finished =
        std::string(WEM_FIXTURE_DIR) + "/games/shared-season/1902-spring-finished.wem";
    const std::vector<std::vector<std::string>> commands = {
        {"render", finished, work.file("out.png")},
        {"animate", finished, work.file("out.webp")},
        {"province-at"},
        {"map-check"},
    };
    for (const char* bitmap : kMapBitmapFiles) {
        // The undamaged bytes are kept so that each damage is applied to a whole bitmap; otherwise
        // the damages would pile up and a fault could stem from an earlier one.
        const std::string whole = data.read(bitmap);
        for (const test::BitmapDamage& damage : test::bitmapDamages()) {
            SCOPED_TRACE(std::string(bitmap) + ", " + damage.name);
            data.write(bitmap, damage.damage(whole));
            // The check runs in this process on the same folder, and its message becomes the
            // expected text, so the test holds no wording of its own. The ASSERT must come before
            // fault is dereferenced.
            const std::optional<FileError> fault = CheckMapBitmaps(data.path());
            ASSERT_TRUE(fault);
            EXPECT_EQ(fault->file, data.file(bitmap));
            for (const std::vector<std::string>& command : commands) {
                std::vector<std::string> words = {"--data", data.path()};
                words.insert(words.end(), command.begin(), command.end());
                const test::RunResult result = test::runCli(work, words, "10 10\n");
                EXPECT_EQ(result.status, 2) << command[0];
                EXPECT_EQ(result.err, "wem-cli: error: " + fault->message() + "\n") << command[0];
                EXPECT_EQ(result.out, "") << command[0];
            }
            // An empty stdout says nothing about files, so the two output paths are looked up as
            // well, after every command has run on this damage.
            EXPECT_FALSE(std::filesystem::exists(work.file("out.png")));
            EXPECT_FALSE(std::filesystem::exists(work.file("out.webp")));
        }
        // Without this the next bitmap would be tested in a folder that still holds a damaged one,
        // and the fault could name the wrong file.
        data.write(bitmap, whole);
    }
    // With all bitmaps restored the same folder works again, which shows that the refusals came
    // from the damage and not from the copying.
    EXPECT_EQ(test::runCli(work, {"--data", data.path(), "province-at"}, "10 10\n").status, 0);
}

} // namespace
} // namespace wem
