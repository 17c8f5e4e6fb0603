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

std::optional<std::variant<Settings, FileError>> LoadSettingsFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    const std::string fileName = QDir::toNativeSeparators(path).toStdString();
    auto content = ReadTextFile(path.toStdString());
    if (auto* error = std::get_if<FileError>(&content)) {
        return *error;
    }
    return ReadSettings(std::get<std::string>(content), fileName);
}

bool SaveSettingsFile(const QString& path, const ViewOptions& view, const CountryColours& colours) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !WriteFileAtomically(path.toStdString(), WriteSettings(view, colours)).has_value();
}

} // namespace wem::app
