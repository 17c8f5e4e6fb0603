// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/UndoActions.h"

#include "undo/UndoHistory.h"
#include "undo/UndoKeys.h"
#include "window/ToolbarIcons.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace wem::app {

UndoActions::UndoActions(QMenu& editMenu, UndoHistory& history)
    : QObject(&editMenu), m_keys(new UndoKeys(this)) {
    mnuEditUndo = history.stack()->createUndoAction(&editMenu, tr("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence::Undo);
    mnuEditUndo->setStatusTip(tr("Take back the last change of the situation"));
    mnuEditUndo->setIcon(MakeToolbarIcon(ToolbarIcon::Undo));
    mnuEditRedo = history.stack()->createRedoAction(&editMenu, tr("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuEditRedo->setStatusTip(tr("Make the change taken back again"));
    mnuEditRedo->setIcon(MakeToolbarIcon(ToolbarIcon::Redo));
    editMenu.addAction(mnuEditUndo);
    editMenu.addAction(mnuEditRedo);
    editMenu.addSeparator();
}

void UndoActions::watch(QLineEdit* box) {
    m_keys->watch(box);
}

} // namespace wem::app
