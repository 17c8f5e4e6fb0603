#pragma once

// Where wem.ini lives and moving it between the file and the window: beside the program
// when that folder can be written to, otherwise in the user's configuration folder.

#include "game/Settings.h"

#include <QString>
#include <optional>
#include <variant>

namespace wem::app {

QString SettingsFilePath(const QString& programFolder);

// Nothing when there is no settings file; the settings or the damage found otherwise.
std::optional<std::variant<Settings, FileError>> LoadSettingsFile(const QString& path);

// Replaces the file whole; false when it cannot be written.
bool SaveSettingsFile(const QString& path, const ViewOptions& view, const CountryColours& colours);

} // namespace wem::app
