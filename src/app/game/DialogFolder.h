// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program's file dialogs open: in the folder of the current game's file, else in
// the folder a file dialog was last left in (the window keeps it in its own settings), else
// in the working folder. One window a process, so one place for all its dialogs.

#include <QString>

class QSettings;

namespace wem::app {

class DialogFolder {
public:
    // The current game's file; empty for none.
    static void setGameFile(const QString& path);
    static QString start();
    // A dialog was left with this file chosen.
    static void remember(const QString& chosenPath);

    static void read(const QSettings& settings);
    static void write(QSettings& settings);

private:
    static QString& gameFile();
    static QString& lastFolder();
};

} // namespace wem::app
