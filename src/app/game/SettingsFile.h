#pragma once

// Where wem.ini lives and moving it between the file and the window: beside the program
// when that folder can be written to, otherwise in the user's configuration folder.

#include "game/Settings.h"

#include <QString>

namespace wem::app {

QString SettingsFilePath(const QString& programFolder);

// What the file holds; a file that is missing or cannot be read holds nothing.
Settings LoadSettingsFile(const QString& path);

// Replaces the file whole; false when it cannot be written.
bool SaveSettingsFile(const QString& path, const ViewOptions& view, const CountryColours& colours);

} // namespace wem::app
