// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/RecoveryFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <atomic>

namespace wem::app {

namespace {

const QString kPrefix = QStringLiteral("recovery-");

} // namespace

// The process id, the time and a count of the process's windows: no program that runs at
// the same time, nor a later one that is given the same process id, picks the same name.
RecoveryFiles RecoveryFiles::fresh(const QString& folder) {
    static std::atomic<int> windows = 0;
    const QString name = kPrefix + QStringLiteral("%1-%2-%3")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(QDateTime::currentMSecsSinceEpoch())
                                       .arg(++windows);
    return RecoveryFiles(QDir(folder).filePath(name));
}

QList<RecoveryFiles> RecoveryFiles::in(const QString& folder) {
    QList<RecoveryFiles> found;
    const QFileInfoList games =
        QDir(folder).entryInfoList({kPrefix + QStringLiteral("*.wem")}, QDir::Files, QDir::Time);
    for (const QFileInfo& game : games) {
        found.append(RecoveryFiles(QDir(folder).filePath(game.completeBaseName())));
    }
    return found;
}

void RecoveryFiles::remove() const {
    QFile::remove(gameFile());
    QFile::remove(linesFile());
}

QString DefaultRecoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

} // namespace wem::app
