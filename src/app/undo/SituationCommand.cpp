// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/SituationCommand.h"

namespace wem::app {

SituationCommand::SituationCommand(const QString& step, Moment before, Moment after,
                                   Restore restore)
    : QUndoCommand(step), m_before(std::move(before)), m_after(std::move(after)),
      m_restore(std::move(restore)) {}

void SituationCommand::undo() {
    m_restore(*m_before, changesFile());
}

void SituationCommand::redo() {
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_restore(*m_after, changesFile());
}

} // namespace wem::app
