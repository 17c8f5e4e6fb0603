// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file dialogs of the game file commands: Open with the read-only option and Save As
// with a proposed name. Cancel gives no choice. The window asks through FileChooser so that
// tests can answer in place of the user.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace wem::app {

struct OpenChoice {
    QString path;
    bool readOnly = false;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<OpenChoice> chooseGameToOpen(QWidget* parent, int filterIndex) = 0;
    virtual std::optional<QString> chooseGameToSave(QWidget* parent, int filterIndex,
                                                    const QString& proposedPath) = 0;
};

// The three filters of the game file dialogs: .wem files, .dat files, all files.
QStringList GameFileFilters();

// The filter preselected for the current file name: the first when the name contains
// ".wem" or is empty, the second when it contains ".dat", else the third. Names keep their
// letter case, so the test ignores it.
int GameFileFilterIndex(const QString& currentFileName);

class GameFileDialogs : public FileChooser {
public:
    std::optional<OpenChoice> chooseGameToOpen(QWidget* parent, int filterIndex) override;
    std::optional<QString> chooseGameToSave(QWidget* parent, int filterIndex,
                                            const QString& proposedPath) override;
};

} // namespace wem::app
