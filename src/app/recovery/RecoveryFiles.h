// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files in which one window keeps its unsaved work for recovery, side by side in the
// recovery folder: BASE.wem (a game file), BASE.lines (the entered retreat and adjustment
// lines, RecoveryLines) and BASE.lock, a QLockFile the window holds while it runs, so that
// another program sees the work as live and leaves it alone.

#include <QList>
#include <QString>

namespace wem::app {

class RecoveryFiles {
public:
    explicit RecoveryFiles(QString base) : m_base(std::move(base)) {}

    // A name of its own in the folder for a window of this program.
    static RecoveryFiles fresh(const QString& folder);
    // Every recovery game file in the folder, the newest first.
    static QList<RecoveryFiles> in(const QString& folder);

    QString gameFile() const { return m_base + QStringLiteral(".wem"); }
    QString linesFile() const { return m_base + QStringLiteral(".lines"); }
    QString lockFile() const { return m_base + QStringLiteral(".lock"); }
    bool operator==(const RecoveryFiles&) const = default;

    // Removes the game file and its lines; the lock is its holder's to release.
    void remove() const;

private:
    QString m_base;
};

// The recovery folder of the user's data folder (QStandardPaths::AppDataLocation).
QString DefaultRecoveryFolder();

} // namespace wem::app
