// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file dialogs of the commands that move orders, the report and the map out of and
// into the program (Export and Import of orders, Export text, Export bitmap). Cancel gives
// no choice. The commands ask through CommandFileChooser so that tests can answer in place
// of the user.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace wem::app {

struct FileDialogRequest {
    QString title;        // "WEM v5.5 Export Orders"
    QStringList filters;  // the first one is selected
    QString proposedName; // empty for none
};

class CommandFileChooser {
public:
    virtual ~CommandFileChooser() = default;
    // A save dialog that asks before replacing an existing file.
    virtual std::optional<QString> chooseFileToSave(QWidget* parent,
                                                    const FileDialogRequest& request) = 0;
    // An open dialog that takes only an existing file.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent,
                                                    const FileDialogRequest& request) = 0;
};

// "WEM v5.5" followed by the command's words, e.g. " Export Orders".
QString CommandDialogTitle(const char* words);

// Text files, then all files.
QStringList TextFileFilters();
// Bitmap files, PNG files, then all files.
QStringList BitmapFileFilters();

class CommandFileDialogs : public CommandFileChooser {
public:
    std::optional<QString> chooseFileToSave(QWidget* parent,
                                            const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToOpen(QWidget* parent,
                                            const FileDialogRequest& request) override;
};

} // namespace wem::app
