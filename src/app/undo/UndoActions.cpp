// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/UndoActions.h"

#include "undo/UndoHistory.h"
#include "undo/UndoKeys.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QUndoStack>

namespace wem::app {

namespace {

// As QIcon::fromTheme with a fallback, but the style's icon, which is read in all its
// sizes, is made only when the theme has none.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap otherwise) {
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() || icon.availableSizes().isEmpty()) {
        return QApplication::style()->standardIcon(otherwise);
    }
    return icon;
}

} // namespace

UndoActions::UndoActions(QMenu& editMenu, UndoHistory& history)
    : QObject(&editMenu), m_keys(new UndoKeys(this)) {
    mnuEditUndo = history.stack()->createUndoAction(&editMenu, tr("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence::Undo);
    mnuEditUndo->setStatusTip(tr("Take back the last change of the situation"));
    mnuEditUndo->setIcon(themeIcon(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
    mnuEditRedo = history.stack()->createRedoAction(&editMenu, tr("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuEditRedo->setStatusTip(tr("Make the change taken back again"));
    mnuEditRedo->setIcon(themeIcon(QStringLiteral("edit-redo"), QStyle::SP_ArrowForward));
    editMenu.addAction(mnuEditUndo);
    editMenu.addAction(mnuEditRedo);
    editMenu.addSeparator();
}

void UndoActions::watch(QLineEdit* box) {
    m_keys->watch(box);
}

} // namespace wem::app
