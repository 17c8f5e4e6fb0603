#include "recovery/RecoveryKeeper.h"

#include "game/GameFile.h"
#include "game/Questions.h"
#include "model/TextFile.h"
#include "recovery/RecoveryLines.h"

#include <QDir>
#include <QLockFile>

namespace wem::app {

RecoveryKeeper::RecoveryKeeper(const Game& game, std::function<FileState()> file,
                               std::function<bool()> workToKeep,
                               std::function<Questions&()> questions, QObject* parent)
    : QObject(parent), m_game(game), m_file(std::move(file)), m_workToKeep(std::move(workToKeep)),
      m_questions(std::move(questions)), m_folder(DefaultRecoveryFolder()),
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

// Lines first: a crash between the two writes leaves a game file with the lines of the
// same moment or a later one, never a game file without its lines.
void RecoveryKeeper::write() {
    m_sinceWrite.start();
    if (!m_workToKeep()) {
        release();
        return;
    }
    if (!holdLock()) {
        reportOnce("the recovery folder " + m_folder.toStdString() + " cannot be used");
        return;
    }
    const RecoveryLines lines{m_file(), m_game.retreatList.lines(), m_game.adjustmentList.lines()};
    auto text = RecoveryLinesText(lines, m_files.linesFile().toStdString());
    std::optional<FileError> error;
    if (auto* refused = std::get_if<FileError>(&text)) {
        error = *refused;
    } else {
        error = WriteFileAtomically(m_files.linesFile().toStdString(), std::get<std::string>(text));
    }
    if (!error) {
        error = WriteGameFile(m_game, m_files.gameFile().toStdString());
    }
    if (error) {
        reportOnce(error->message());
    }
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
    m_questions().tell("Unsaved work cannot be kept for recovery after a crash.\r" + reason,
                       Questions::Icon::Exclamation);
}

} // namespace wem::app
