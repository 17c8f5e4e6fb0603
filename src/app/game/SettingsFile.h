// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where wem.ini lives and moving it between the file and the window.

#include "game/Settings.h"

#include <QString>

namespace wem::app {

// Beside the program when it runs from its build or unpacked folder and may write there;
// in the user's configuration folder (~/.config/wem, beside the window's own settings) when
// it is installed, or when its folder cannot be written to.
QString SettingsFilePath(const QString& programFolder, bool installed);

// What the file holds; a file that is missing or cannot be read holds nothing.
Settings LoadSettingsFile(const QString& path);

// Replaces the file whole; false when it cannot be written.
bool SaveSettingsFile(const QString& path, const ViewOptions& view, const CountryColours& colours);

} // namespace wem::app
