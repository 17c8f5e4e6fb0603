// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wem {

// The path of a data file in the program's folder (or any folder holding the map data),
// written with the system's own separator throughout (on Windows "C:/wem" gives
// "C:\wem\prov.dat", never a mixed path).
std::string DataFilePath(const std::string& folder, const std::string& fileName);

// The installed data folder relative to the installed executables, e.g. "../share/wem".
extern const char* const kInstalledDataFolder;

// The program's folder: where the map data, the help file and the bitmaps are.
struct ProgramFolder {
    std::string path;
    bool installed = false; // found in the installed data folder, not beside the executable
};

// The executable's own folder when it holds the map data (a build tree, an unpacked copy),
// else the installed data folder relative to it when that does. With neither, the
// executable's folder, so that the reader's message names the missing file there.
ProgramFolder FindProgramFolder(const std::string& executableFolder);

} // namespace wem
