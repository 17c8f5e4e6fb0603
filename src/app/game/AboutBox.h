// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help > About: the program's version, what it is for, its licence and credits; and Qt's
// own About box.

#include <QString>

class QMenu;
class QWidget;

namespace wem::app {

// The About box's text (rich text).
QString AboutText();

// Adds "About WEM" (mnuHelpAbout) and "About Qt" (mnuHelpAboutQt) under a separator at the
// end of the menu.
void AddAboutItems(QMenu& help, QWidget* window);

} // namespace wem::app
