// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SettingsFile.h"

#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wem::app {

QString SettingsFilePath(const QString& programFolder, bool installed) {
    const QString fileName = QString::fromLatin1(kSettingsFileName);
    if (!installed && QFileInfo(programFolder).isWritable()) {
        return QDir(programFolder).filePath(fileName);
    }
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configFolder).filePath(QStringLiteral("wem/") + fileName);
}

Settings LoadSettingsFile(const QString& path) {
    const auto content = ReadTextFile(path.toStdString());
    if (!std::holds_alternative<std::string>(content)) {
        return Settings{};
    }
    return ReadSettings(std::get<std::string>(content));
}

bool SaveSettingsFile(const QString& path, const ViewOptions& view, const CountryColours& colours) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !WriteFileAtomically(path.toStdString(), WriteSettings(view, colours)).has_value();
}

} // namespace wem::app
