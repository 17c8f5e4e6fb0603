// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ApplicationIdentity.h"

#include "game/ProgramVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace wem::app {

QIcon ProgramIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        icon.addFile(file.filePath());
    }
    return icon;
}

void SetUpApplicationIdentity() {
    QGuiApplication::setOrganizationName(QStringLiteral("wem"));
    QGuiApplication::setApplicationName(QStringLiteral("wem"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileId));
    QGuiApplication::setWindowIcon(ProgramIcon());
}

} // namespace wem::app
