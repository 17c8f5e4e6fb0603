// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The open game's Undo and Redo: one QUndoStack of situation steps. After each command that
// may have changed the situation the document records a step; the history compares the
// moment after it with the moment it holds as current and pushes a step only when the
// situation or the entered lines changed, so a cancelled dialog or a resolution stopped by
// No leaves no step.

#include "undo/SituationCommand.h"

#include <QObject>

class QUndoStack;

namespace wem::app {

class GameDocument;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    // Steps kept; older ones are dropped.
    static constexpr int kSteps = 200;

    // The moments are the document's; putting one back is the document's restore, which
    // the views follow.
    UndoHistory(GameDocument& document, QObject* parent);

    QUndoStack* stack() const { return m_stack; }
    // The moment after the last command; none before the first.
    SituationCommand::Moment current() const { return m_current; }

    // After a command: a step named `step` when the work changed since the current moment.
    void record(const QString& step);
    // Open: the history starts again from the situation as it is now.
    void clear();
    // The situation was saved as it is now (the stack's clean state).
    void saved();
    // The situation as it is now becomes the current moment without a step: the file name
    // or Save state changed (Save As, Open recent), or a stopped resolution noted the
    // season's start.
    void takeWithoutStep();

signals:
    // The current moment changed: a step, an undo or redo, a save, a new start.
    void changed();

private:
    void restore(const SituationState& moment, bool withFile);
    void takeCurrent();

    GameDocument& m_document;
    QUndoStack* m_stack;
    SituationCommand::Moment m_current;
    bool m_restoring = false;
};

} // namespace wem::app
