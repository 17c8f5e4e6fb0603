// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/UndoHistory.h"

#include "document/GameDocument.h"

#include <QUndoStack>

namespace wem::app {

UndoHistory::UndoHistory(GameDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_stack(new QUndoStack(this)) {
    m_stack->setUndoLimit(kSteps);
}

void UndoHistory::takeCurrent() {
    m_current = std::make_shared<const SituationState>(m_document.currentMoment());
}

// Before the first start there is no moment to compare with: the first one is taken.
void UndoHistory::record(const QString& step) {
    if (m_restoring) {
        return;
    }
    const SituationCommand::Moment before = m_current;
    takeCurrent();
    if (before && !before->sameWork(*m_current)) {
        m_stack->push(new SituationCommand(
            step, before, m_current,
            [this](const SituationState& moment, bool withFile) { restore(moment, withFile); }));
    }
    emit changed();
}

void UndoHistory::clear() {
    m_stack->clear();
    takeCurrent();
    emit changed();
}

void UndoHistory::saved() {
    m_stack->setClean();
    takeCurrent();
    emit changed();
}

void UndoHistory::takeWithoutStep() {
    takeCurrent();
    emit changed();
}

void UndoHistory::restore(const SituationState& moment, bool withFile) {
    m_restoring = true;
    m_document.restore(moment, withFile);
    m_restoring = false;
    takeCurrent();
    emit changed();
}

} // namespace wem::app
