#include "game/SettingsFile.h"

#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wem::app {

QString SettingsFilePath(const QString& programFolder) {
    if (QFileInfo(programFolder).isWritable()) {
        return QDir(programFolder).filePath(QString::fromLatin1(kSettingsFileName));
    }
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(configFolder).filePath(QString::fromLatin1(kSettingsFileName));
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
