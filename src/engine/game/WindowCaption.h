// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wem {

// The main window's caption: the version text alone for the default title "KORVANTIS",
// otherwise the version text, a blank and the title.
std::string WindowCaption(const std::string& title);

} // namespace wem
