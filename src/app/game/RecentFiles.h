// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File > Open recent: the last eight game files opened or saved, newest first. The list is
// kept in the window's own settings (QSettings), never in wem.ini, whose format is fixed.

#include "game/Questions.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

namespace wem::app {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximumFiles = 8;

    // Fills the submenu (mnuFileRecent) and keeps it in line with the list.
    RecentFiles(QMenu& menu, std::function<Questions&()> questions, QObject* parent);

    QStringList files() const;
    // Puts the file first (by its absolute path), once.
    void add(const QString& path);

signals:
    // An entry was chosen and its file is there.
    void openRequested(const QString& path);

private:
    void choose(const QString& path);
    void store(const QStringList& files);
    void fillMenu();

    QMenu& m_menu;
    std::function<Questions&()> m_questions;
};

} // namespace wem::app
