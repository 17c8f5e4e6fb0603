// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/RecoveryKeeper.h"

#include "document/GameDocument.h"
#include "game/GameFile.h"
#include "game/Questions.h"
#include "model/TextFile.h"
#include "recovery/RecoveryLines.h"
#include "undo/UndoHistory.h"

#include <QDir>
#include <QLockFile>

namespace wem::app {

RecoveryKeeper::RecoveryKeeper(const GameDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_folder(DefaultRecoveryFolder()),
      m_files(RecoveryFiles::fresh(m_folder)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::write);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::setFolder(const QString& folder) {
    m_folder = folder;
    m_files = RecoveryFiles::fresh(folder);
}

// The first change after a quiet second is written at once, later ones when the second is
// over.
void RecoveryKeeper::workChanged() {
    if (m_timer.isActive()) {
        return;
    }
    const auto since = std::chrono::milliseconds(m_sinceWrite.isValid() ? m_sinceWrite.elapsed()
                                                                        : m_interval.count());
    m_timer.start(std::max(std::chrono::milliseconds(0), m_interval - since));
}

void RecoveryKeeper::closeCleanly() {
    m_timer.stop();
    release();
}

void RecoveryKeeper::write() {
    m_sinceWrite.start();
    const std::shared_ptr<const SituationState> moment = m_document.history()->current();
    if (!moment || !m_document.hasWorkToKeep(*moment)) {
        release();
        return;
    }
    if (!holdLock()) {
        reportOnce("the recovery folder " + m_folder.toStdString() + " cannot be used");
        return;
    }
    if (auto error = writeFiles(*moment)) {
        reportOnce(error->message());
    }
}

// Lines first: a crash between the two writes leaves a game file with the lines of the
// same moment or a later one, never a game file without its lines.
std::optional<FileError> RecoveryKeeper::writeFiles(const SituationState& moment) {
    const RecoveryLines lines{moment.file, moment.retreatLines, moment.adjustmentLines};
    auto text = RecoveryLinesText(lines, m_files.linesFile().toStdString());
    if (auto* refused = std::get_if<FileError>(&text)) {
        return *refused;
    }
    if (auto error =
            WriteFileAtomically(m_files.linesFile().toStdString(), std::get<std::string>(text))) {
        return error;
    }
    Game game = m_document.game();
    moment.situation.restore(game);
    return WriteGameFile(game, m_files.gameFile().toStdString());
}

bool RecoveryKeeper::holdLock() {
    if (m_lock) {
        return true;
    }
    QDir().mkpath(m_folder);
    auto lock = std::make_unique<QLockFile>(m_files.lockFile());
    // A live window's lock never grows stale however long it runs; a killed one's does.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

void RecoveryKeeper::release() {
    if (m_lock) {
        m_files.remove();
        m_lock.reset();
    }
}

// A failing write is said once; the writes go on, so the work is kept once they succeed.
void RecoveryKeeper::reportOnce(const std::string& reason) {
    if (m_failureTold) {
        return;
    }
    m_failureTold = true;
    m_document.questions().tell("Unsaved work cannot be kept for recovery after a crash.\r" +
                                    reason,
                                Questions::Icon::Exclamation);
}

} // namespace wem::app
