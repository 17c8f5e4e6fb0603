// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace wem::app {

namespace {

const QString kLastFolderKey = QStringLiteral("FileDialogs/lastFolder");

} // namespace

QString& DialogFolder::gameFile() {
    static QString path;
    return path;
}

QString& DialogFolder::lastFolder() {
    static QString folder;
    return folder;
}

void DialogFolder::setGameFile(const QString& path) {
    gameFile() = path;
}

QString DialogFolder::start() {
    if (!gameFile().isEmpty()) {
        return QFileInfo(gameFile()).absolutePath();
    }
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) {
        return lastFolder();
    }
    return QDir::currentPath();
}

void DialogFolder::remember(const QString& chosenPath) {
    lastFolder() = QFileInfo(chosenPath).absolutePath();
}

void DialogFolder::read(const QSettings& settings) {
    lastFolder() = settings.value(kLastFolderKey).toString();
}

void DialogFolder::write(QSettings& settings) {
    if (!lastFolder().isEmpty()) {
        settings.setValue(kLastFolderKey, lastFolder());
    }
}

} // namespace wem::app
