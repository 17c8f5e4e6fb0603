// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FileCommands.h"

#include "document/GameDocument.h"
#include "game/DialogFolder.h"
#include "game/ProposedFileName.h"
#include "game/Questions.h"
#include "game/RecentFiles.h"
#include "game/StartPosition.h"
#include "game/UnresolvedLines.h"
#include "window/MenuItem.h"
#include "window/ToolbarIcons.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace wem::app {

namespace {

QAction* addItem(QMenu& menu, const char* name, const QString& caption, const QString& tip) {
    QAction* action = AddMenuItem(menu, name, caption);
    action->setStatusTip(tip);
    return action;
}

} // namespace

FileCommands::FileCommands(QMenu& fileMenu, GameDocument& document, QWidget* dialogParent)
    : QObject(&fileMenu), m_document(document), m_dialogParent(dialogParent),
      m_fileDialogs(std::make_unique<GameFileDialogs>()), m_fileChooser(m_fileDialogs.get()) {
    createActions(fileMenu);
    createRecentFiles(fileMenu);
    connect(&m_document, &GameDocument::fileChanged, this, [this] {
        mnuFileSave->setEnabled(m_document.saveEnabled());
        DialogFolder::setGameFile(m_document.fileName());
    });
}

FileCommands::~FileCommands() = default;

void FileCommands::setFileChooser(FileChooser* chooser) {
    m_fileChooser = chooser != nullptr ? chooser : m_fileDialogs.get();
}

void FileCommands::createActions(QMenu& fileMenu) {
    mnuFileBlank = addItem(fileMenu, "mnuFileBlank", tr("B&lank"),
                           tr("An empty board; every home centre owned by its country"));
    mnuFileNew = addItem(fileMenu, "mnuFileNew", tr("&New"), tr("The starting position"));
    mnuFileNew->setShortcut(QKeySequence::New);
    mnuFileOpen = addItem(fileMenu, "mnuFileOpen", tr("&Open"), tr("Open a game file"));
    mnuFileOpen->setShortcut(QKeySequence::Open);
    mnuFileOpen->setIcon(MakeToolbarIcon(ToolbarIcon::Open));
    mnuFileOpen->setToolTip(tr("Open"));
    mnuFileSave = addItem(fileMenu, "mnuFileSave", tr("&Save"), tr("Save the game to its file"));
    mnuFileSave->setShortcut(QKeySequence::Save);
    mnuFileSave->setIcon(MakeToolbarIcon(ToolbarIcon::Save));
    mnuFileSave->setToolTip(tr("Save"));
    mnuFileSaveAs =
        addItem(fileMenu, "mnuFileSaveAs", tr("Save &As"), tr("Save the game to a new file"));
    mnuFileSaveAs->setShortcut(QKeySequence::SaveAs);
    connect(mnuFileBlank, &QAction::triggered, this, &FileCommands::mnuFileBlank_Click);
    connect(mnuFileNew, &QAction::triggered, this, &FileCommands::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &FileCommands::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &FileCommands::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &FileCommands::mnuFileSaveAs_Click);
}

// File > Open recent, below Open. A chosen game replaces the situation as Open does; a
// game read or saved under a name becomes the newest of the recent files.
void FileCommands::createRecentFiles(QMenu& fileMenu) {
    auto* menu = new QMenu(tr("Open &recent"), &fileMenu);
    fileMenu.insertMenu(mnuFileSave, menu);
    m_recentFiles = new RecentFiles(
        *menu, [this]() -> Questions& { return m_document.questions(); }, this);
    connect(m_recentFiles, &RecentFiles::openRequested, this, &FileCommands::openRecent);
    connect(&m_document, &GameDocument::fileNamed, m_recentFiles, &RecentFiles::add);
}

void FileCommands::openRecent(const QString& path) {
    if (maybeSave()) {
        m_document.open(path);
    }
}

void FileCommands::mnuFileNew_Click() {
    if (maybeSave()) {
        m_document.start(NewGame, tr("New"));
    }
}

void FileCommands::mnuFileBlank_Click() {
    if (maybeSave()) {
        m_document.start(BlankGame, tr("Blank"));
    }
}

void FileCommands::mnuFileOpen_Click() {
    if (!maybeSave()) {
        return;
    }
    const std::optional<OpenChoice> choice =
        m_fileChooser->chooseGameToOpen(m_dialogParent, GameFileFilterIndex(m_document.fileName()));
    if (!choice) {
        return;
    }
    m_document.open(choice->path, !choice->readOnly);
}

void FileCommands::mnuFileSave_Click() {
    if (!m_document.saveEnabled()) {
        return;
    }
    if (m_document.fileName().isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    m_document.saveTo(m_document.fileName());
}

void FileCommands::mnuFileSaveAs_Click() {
    const QString proposed =
        QDir(DialogFolder::start())
            .filePath(QString::fromStdString(ProposedGameFileName(m_document.game())));
    const std::optional<QString> path = m_fileChooser->chooseGameToSave(
        m_dialogParent, GameFileFilterIndex(m_document.fileName()), proposed);
    if (path && m_document.saveTo(*path)) {
        m_document.savedAs(*path);
    }
}

bool FileCommands::maybeSave() {
    const bool changed = m_document.unsaved();
    const std::string unresolved = UnresolvedLinesWarning(m_document.game());
    if (!changed && unresolved.empty()) {
        return true;
    }
    std::string question = changed ? "The game situation has changed since it was last opened "
                                     "or saved.\r"
                                   : "";
    if (!unresolved.empty()) {
        question += unresolved + "\r";
    }
    switch (m_document.questions().askToSave(question + "Do you want to save it first?")) {
    case Questions::SaveChoice::Save:
        if (m_document.fileName().isEmpty() || !m_document.saveEnabled()) {
            mnuFileSaveAs_Click();
        } else {
            m_document.saveTo(m_document.fileName());
        }
        return !m_document.unsaved();
    case Questions::SaveChoice::Discard:
        return true;
    case Questions::SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace wem::app
