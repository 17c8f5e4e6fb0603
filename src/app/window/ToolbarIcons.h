// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolbar's icons: the desktop icon theme's where it has them, else drawn here at
// whatever size is asked. The style's own icons are read from three image files each when
// they are made, a sixth of the window's start-up.

#include <QIcon>

namespace wem::app {

enum class ToolbarIcon { Open, Save, ExportText, Undo, Redo };

QIcon MakeToolbarIcon(ToolbarIcon which);

} // namespace wem::app
