// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One step of the history: the moments before and after a change to the situation. Undo
// puts the one before back, Redo the one after; the file name and Save state go back with
// them only when the step itself changed them (New, Blank, Next season, a restore), so
// Undo never takes back a save.

#include "undo/SituationState.h"

#include <QUndoCommand>
#include <functional>
#include <memory>

namespace wem::app {

class SituationCommand : public QUndoCommand {
public:
    using Moment = std::shared_ptr<const SituationState>;
    // Puts a moment back; withFile says whether its file name and Save state go too.
    using Restore = std::function<void(const SituationState& moment, bool withFile)>;

    // The change is made already: the push that follows does not make it again.
    SituationCommand(const QString& step, Moment before, Moment after, Restore restore);

    void undo() override;
    void redo() override;

private:
    bool changesFile() const { return !(m_before->file == m_after->file); }

    Moment m_before;
    Moment m_after;
    Restore m_restore;
    bool m_pushed = false;
};

} // namespace wem::app
