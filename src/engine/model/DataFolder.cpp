#include "model/DataFolder.h"

#include <filesystem>

namespace wem {

std::string DataFilePath(const std::string& folder, const std::string& fileName) {
    return (std::filesystem::path(folder) / fileName).string();
}

} // namespace wem
