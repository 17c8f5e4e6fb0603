// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DataFolder.h"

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
    return (std::filesystem::path(folder) / fileName).make_preferred().string();
}

ProgramFolder FindProgramFolder(const std::string& executableFolder) {
    const std::filesystem::path beside(executableFolder);
    if (holdsMapData(beside)) {
        return {beside.string(), false};
    }
    const std::filesystem::path installed = (beside / kInstalledDataFolder).lexically_normal();
    if (holdsMapData(installed)) {
        return {installed.string(), true};
    }
    return {beside.string(), false};
}

} // namespace wem
