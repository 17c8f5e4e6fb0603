// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game file named on wem's command line.

#include <QString>
#include <QStringList>

namespace wem::app {

// The words after the program's name joined by blanks, so that a name with blanks needs no
// quotes; a file:// URI (as a file manager may pass it) becomes its local path. Empty when
// nothing is named.
QString CommandLineFile(const QStringList& words);

} // namespace wem::app
