// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "model/DataFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wem {
namespace {

namespace fs = std::filesystem;

// wem-cli installed as cmake --install lays it out: bin/wem-cli and the map data in the
// installed data folder, nothing beside the executable.
TEST(InstalledWemCli, FindsTheMapDataInTheInstalledDataFolder) {
    test::TempFolder prefix;
    const fs::path bin = fs::path(prefix.path()) / "bin";
    // The folder is joined onto bin, and the path is tidied as text alone, which works before any
    // of these directories exist.
    const fs::path share = (bin / kInstalledDataFolder).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(share);
    const fs::path installedCli = bin / fs::path(WEM_CLI_PATH).filename(); // wem-cli(.exe)
    fs::copy_file(WEM_CLI_PATH, installedCli);
    // These five files are all the installed program gets here, so "new" has to manage without any
    // bitmap.
    for (const char* name : {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat"}) {
        fs::copy_file(fs::path(WEM_DATA_DIR) / name, share / name);
    }

    test::TempFolder work;
    const test::RunResult installed =
        test::runProgram(installedCli.string(), work, {"new", "installed.wem"});
    ASSERT_EQ(installed.status, 0) << installed.err;
    ASSERT_EQ(test::runCli(work, {"new", "built.wem"}).status, 0);
    // Equal bytes from the installed and the built program show that both read the same map data,
    // which an exit status of 0 alone would not.
    EXPECT_EQ(work.read("installed.wem"), work.read("built.wem"));

    // With one file gone from the installed folder, the error has to name the path beside the
    // executable, bin/prov.dat, and not the installed folder that served the first run.
    fs::remove(share / "prov.dat");
    const test::RunResult missing =
        test::runProgram(installedCli.string(), work, {"new", "none.wem"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find((bin / "prov.dat").string()), std::string::npos) << missing.err;
}

} // namespace
} // namespace wem
