// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "game/ApplicationIdentity.h"
#include "game/CommandLine.h"
#include "game/SettingsFile.h"
#include "model/DataFolder.h"

#include <QApplication>

// The command line names the game file to open (a path or a file:// URI); without one the
// starting position is set up. The map data is beside the executable in a build tree and
// in the installed data folder otherwise; an installed program keeps its settings in the
// user's configuration folder. Unsaved work that a program which ended without closing
// left for recovery is offered once the window shows.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    wem::app::SetUpApplicationIdentity();
    const wem::ProgramFolder folder =
        wem::FindProgramFolder(QApplication::applicationDirPath().toStdString());
    const QString programFolder = QString::fromStdString(folder.path);
    wem::app::MainWindow window(programFolder);
    window.setSettingsFile(wem::app::SettingsFilePath(programFolder, folder.installed));
    if (!window.Form_Load(wem::app::CommandLineFile(QApplication::arguments().mid(1)))) {
        return 2;
    }
    window.show();
    window.offerRecovery();
    return QApplication::exec();
}
