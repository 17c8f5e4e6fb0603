// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DataFolder.h"

#include "platform/Platform.h"

#include <filesystem>

namespace wem {

const char* const kInstalledDataFolder = WEM_INSTALLED_DATA_FOLDER;

namespace {

// prov.dat is the first file of the map definition every program reads.
bool holdsMapData(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "prov.dat", error);
}

} // namespace

std::string DataFilePath(const std::string& folder, const std::string& fileName) {
    return platform::Utf8Name(
        (platform::PathFromUtf8(folder) / platform::PathFromUtf8(fileName)).make_preferred());
}

ProgramFolder FindProgramFolder(const std::string& executableFolder) {
    const std::filesystem::path beside = platform::PathFromUtf8(executableFolder);
    if (holdsMapData(beside)) {
        return {executableFolder, false};
    }
    const std::filesystem::path installed =
        (beside / platform::PathFromUtf8(kInstalledDataFolder)).lexically_normal();
    if (holdsMapData(installed)) {
        return {platform::Utf8Name(installed), true};
    }
    return {executableFolder, false};
}

} // namespace wem
