// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace wem::app {

namespace {

const char* const kSettingsKey = "recentFiles";

} // namespace

RecentFiles::RecentFiles(QMenu& menu, std::function<Questions&()> questions, QObject* parent)
    : QObject(parent), m_menu(menu), m_questions(std::move(questions)) {
    m_menu.setObjectName(QStringLiteral("mnuFileRecent"));
    m_menu.menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
    fillMenu();
}

QStringList RecentFiles::files() const {
    return QSettings().value(QLatin1String(kSettingsKey)).toStringList();
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list);
}

// A file that has gone is taken off the list, so the menu offers only what can be opened.
void RecentFiles::choose(const QString& path) {
    if (QFileInfo(path).isFile()) {
        emit openRequested(path);
        return;
    }
    QStringList list = files();
    list.removeAll(path);
    store(list);
    m_questions().tell("The game file " + QDir::toNativeSeparators(path).toStdString() +
                           " is no longer there; it was taken off the recent files.",
                       Questions::Icon::Exclamation);
}

void RecentFiles::store(const QStringList& files) {
    QSettings().setValue(QLatin1String(kSettingsKey), files.mid(0, kMaximumFiles));
    fillMenu();
}

void RecentFiles::fillMenu() {
    m_menu.clear();
    const QStringList list = files();
    for (int n = 0; n < list.size(); ++n) {
        const QString path = list.at(n);
        QAction* item =
            m_menu.addAction(tr("&%1 %2").arg(n + 1).arg(QDir::toNativeSeparators(path).replace(
                                 QLatin1Char('&'), QLatin1String("&&"))),
                             this, [this, path] { choose(path); });
        item->setObjectName(QStringLiteral("mnuFileRecentFile"));
        item->setStatusTip(tr("Open %1").arg(QDir::toNativeSeparators(path)));
    }
    m_menu.setEnabled(!list.isEmpty());
}

} // namespace wem::app
