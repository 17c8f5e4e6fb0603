// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The File menu's commands on the open game: Blank, New, Open, Open recent, Save and Save
// As, and maybeSave, which every command that replaces the situation asks first. Save is
// enabled while the document's file may be written (not after a read-only Open).

#include "game/FileDialogs.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace wem::app {

class GameDocument;
class RecentFiles;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Adds the items to `fileMenu`; the file dialogs open over dialogParent.
    FileCommands(QMenu& fileMenu, GameDocument& document, QWidget* dialogParent);
    ~FileCommands() override;

    // Tests choose in place of the user; by default file dialogs do.
    void setFileChooser(FileChooser* chooser);
    QAction* openAction() const { return mnuFileOpen; }
    QAction* saveAction() const { return mnuFileSave; }

    // True when the command may replace the situation: nothing unsaved, or the user saved
    // it or chose to discard it.
    bool maybeSave();

    void mnuFileBlank_Click();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();

private:
    void createActions(QMenu& fileMenu);
    void createRecentFiles(QMenu& fileMenu);
    void openRecent(const QString& path);

    GameDocument& m_document;
    QWidget* m_dialogParent;
    std::unique_ptr<FileChooser> m_fileDialogs;
    FileChooser* m_fileChooser;
    RecentFiles* m_recentFiles = nullptr;
    QAction* mnuFileBlank;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
};

} // namespace wem::app
