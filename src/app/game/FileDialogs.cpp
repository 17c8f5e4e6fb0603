// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FileDialogs.h"

#include "game/DialogFolder.h"
#include "model/Game.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

namespace wem::app {

namespace {

QString title(const char* command) {
    return QString::fromLatin1(kVersionText) + QLatin1String(command);
}

void setFilters(QFileDialog& dialog, int filterIndex) {
    const QStringList filters = GameFileFilters();
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex, filters.front()));
}

} // namespace

QStringList GameFileFilters() {
    return {QStringLiteral("Korvantis files: *.wem (*.wem)"),
            QStringLiteral("Data files: *.dat (*.dat)"), QStringLiteral("All files: *.* (*)")};
}

int GameFileFilterIndex(const QString& currentFileName) {
    if (currentFileName.isEmpty() ||
        currentFileName.contains(QLatin1String(".wem"), Qt::CaseInsensitive)) {
        return 0;
    }
    if (currentFileName.contains(QLatin1String(".dat"), Qt::CaseInsensitive)) {
        return 1;
    }
    return 2;
}

// Qt's own dialog, so that it can carry the "open read-only" option.
std::optional<OpenChoice> GameFileDialogs::chooseGameToOpen(QWidget* parent, int filterIndex) {
    QFileDialog dialog(parent, title(" Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(DialogFolder::start());
    setFilters(dialog, filterIndex);
    auto* readOnly = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
    readOnly->setObjectName(QStringLiteral("chkReadOnly"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    DialogFolder::remember(dialog.selectedFiles().front());
    return OpenChoice{dialog.selectedFiles().front(), readOnly->isChecked()};
}

std::optional<QString> GameFileDialogs::chooseGameToSave(QWidget* parent, int filterIndex,
                                                         const QString& proposedPath) {
    QFileDialog dialog(parent, title(" Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setFilters(dialog, filterIndex);
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    DialogFolder::remember(dialog.selectedFiles().front());
    return dialog.selectedFiles().front();
}

} // namespace wem::app
