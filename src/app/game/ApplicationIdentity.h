// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the desktop knows the program: its names, version, desktop entry and icon.

#include <QIcon>

namespace wem::app {

// The id of the desktop entry, the AppStream metainfo and the icon in the icon theme.
inline constexpr const char* kDesktopFileId = "io.github.wem.Wem";

// The application icon in all its drawn sizes, built into the program.
QIcon ProgramIcon();

// Organisation and application "wem" (so the window's QSettings live in ~/.config/wem,
// beside an installed program's wem.ini), the version, the desktop entry and the icon.
// Called once, after the application object is made.
void SetUpApplicationIdentity();

} // namespace wem::app
