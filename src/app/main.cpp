#include "MainWindow.h"

#include <QApplication>
#include <QStringList>

// The whole command line names the game file to open; without one the starting position
// is set up. The window keeps its place and zoom in the user's settings of wem/wem.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("wem"));
    QApplication::setApplicationName(QStringLiteral("wem"));
    wem::app::MainWindow window(QApplication::applicationDirPath());
    if (!window.Form_Load(QApplication::arguments().mid(1).join(QLatin1Char(' ')))) {
        return 2;
    }
    window.show();
    return QApplication::exec();
}
