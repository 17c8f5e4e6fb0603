// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit > Undo and Redo over the open game's history; they name the step they take back or
// make again ("Undo Resolve"). The undo keys of the panels' text boxes reach them too.

#include <QObject>

class QAction;
class QLineEdit;
class QMenu;

namespace wem::app {

class UndoHistory;
class UndoKeys;

class UndoActions : public QObject {
    Q_OBJECT
public:
    // Adds Undo, Redo and a separator to `editMenu`.
    UndoActions(QMenu& editMenu, UndoHistory& history);

    QAction* undoAction() const { return mnuEditUndo; }
    QAction* redoAction() const { return mnuEditRedo; }
    // While the box has no typing to take back, its undo keys go to Undo and Redo.
    void watch(QLineEdit* box);

private:
    QAction* mnuEditUndo;
    QAction* mnuEditRedo;
    UndoKeys* m_keys;
};

} // namespace wem::app
