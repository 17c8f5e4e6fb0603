// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/AboutBox.h"

#include "game/ProgramVersion.h"
#include "model/Game.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace wem::app {

QString AboutText() {
    return QCoreApplication::translate("AboutBox",
                                       "<h3>WEM %1</h3>"
                                       "<p>The game master's desk for the classic seven-power "
                                       "game of negotiation and simultaneous movement: it keeps "
                                       "the game, resolves the orders of every season and draws "
                                       "the situation on a map of Europe.</p>"
                                       "<p>Copyright &copy; 2026 the WEM developers.</p>"
                                       "<p>WEM is free software under the GNU General Public "
                                       "License, version 3 or any later version "
                                       "(GPL-3.0-or-later), and comes with no warranty. See "
                                       "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                                       "gnu.org/licenses/gpl-3.0</a>.</p>"
                                       "<p>Credits: the coastlines of the map come from Natural "
                                       "Earth (public domain). Built with Qt %2.</p>")
        .arg(QString::fromLatin1(kProgramVersion), QString::fromLatin1(qVersion()));
}

void AddAboutItems(QMenu& help, QWidget* window) {
    help.addSeparator();
    QAction* about = help.addAction(QCoreApplication::translate("AboutBox", "&About WEM"));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, window, [window] {
        QMessageBox::about(window, QString::fromLatin1(kVersionText) + QStringLiteral(" About"),
                           AboutText());
    });
    QAction* aboutQt = help.addAction(QCoreApplication::translate("AboutBox", "About &Qt"));
    aboutQt->setObjectName(QStringLiteral("mnuHelpAboutQt"));
    aboutQt->setMenuRole(QAction::AboutQtRole);
    QObject::connect(aboutQt, &QAction::triggered, window,
                     [window] { QMessageBox::aboutQt(window); });
}

} // namespace wem::app
