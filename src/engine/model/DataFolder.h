#pragma once

#include <string>

namespace wem {

// The path of a data file in the program's folder (or any folder holding the map data).
std::string DataFilePath(const std::string& folder, const std::string& fileName);

} // namespace wem
