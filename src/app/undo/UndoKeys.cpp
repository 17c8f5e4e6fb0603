// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/UndoKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace wem::app {

void UndoKeys::watch(QLineEdit* box) {
    box->installEventFilter(this);
}

// A shortcut override left unaccepted lets the window's shortcut act.
bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool windowUndo = key->matches(QKeySequence::Undo) && !box->isUndoAvailable();
    const bool windowRedo = key->matches(QKeySequence::Redo) && !box->isRedoAvailable();
    if (windowUndo || windowRedo) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wem::app
