// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DataFolder.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wem {
namespace {

namespace fs = std::filesystem;

// A prefix with bin/ and the installed data folder beside it; either may hold the map data.
class ProgramFolderLayout : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(bin);
        fs::create_directories(share);
    }
    static void putMapData(const fs::path& folder) {
        fs::copy_file(fs::path(WEM_DATA_DIR) / "prov.dat", folder / "prov.dat");
    }

    test::TempFolder prefix;
    fs::path bin = fs::path(prefix.path()) / "bin";
    fs::path share = (bin / kInstalledDataFolder).lexically_normal();
};

TEST_F(ProgramFolderLayout, TheInstalledDataFolderIsBesideBin) {
    EXPECT_EQ(share, fs::path(prefix.path()) / "share" / "wem");
}

TEST_F(ProgramFolderLayout, DataBesideTheExecutableIsABuildTreeAndWinsOverAnInstalledCopy) {
    putMapData(bin);
    putMapData(share);
    const ProgramFolder found = FindProgramFolder(bin.string());
    EXPECT_EQ(found.path, bin.string());
    EXPECT_FALSE(found.installed);
}

TEST_F(ProgramFolderLayout, DataOnlyUnderShareIsAnInstalledProgram) {
    putMapData(share);
    const ProgramFolder found = FindProgramFolder(bin.string());
    EXPECT_EQ(found.path, share.string());
    EXPECT_TRUE(found.installed);
}

TEST_F(ProgramFolderLayout, WithoutMapDataTheExecutablesFolderIsNamed) {
    const ProgramFolder found = FindProgramFolder(bin.string());
    EXPECT_EQ(found.path, bin.string());
    EXPECT_FALSE(found.installed);
}

} // namespace
} // namespace wem
