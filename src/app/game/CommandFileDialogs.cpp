// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CommandFileDialogs.h"

#include "game/DialogFolder.h"
#include "model/Game.h"

#include <QFileDialog>

namespace wem::app {

namespace {

std::optional<QString> runDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(DialogFolder::start());
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty()) {
        dialog.selectNameFilter(request.filters.front());
    }
    if (!request.proposedName.isEmpty()) {
        dialog.selectFile(request.proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    DialogFolder::remember(dialog.selectedFiles().front());
    return dialog.selectedFiles().front();
}

} // namespace

QString CommandDialogTitle(const char* words) {
    return QString::fromLatin1(kVersionText) + QLatin1String(words);
}

QStringList TextFileFilters() {
    return {QStringLiteral("Text files: *.txt (*.txt)"), QStringLiteral("All files: *.* (*)")};
}

QStringList BitmapFileFilters() {
    return {QStringLiteral("Bitmap files: *.bmp (*.bmp)"),
            QStringLiteral("PNG files: *.png (*.png)"), QStringLiteral("All files: *.* (*)")};
}

// The chosen name is kept as typed: no extension is added to it.
std::optional<QString> CommandFileDialogs::chooseFileToSave(QWidget* parent,
                                                            const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runDialog(dialog, request);
}

std::optional<QString> CommandFileDialogs::chooseFileToOpen(QWidget* parent,
                                                            const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog, request);
}

} // namespace wem::app
