// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the open game's unsaved work for recovery after a crash: after every change the
// situation and the entered lines are written to the window's recovery files, in the event
// loop and at most once an interval (a second), so that a burst of changes is one write.
// What is written is the moment after the last command, never a situation a command is
// still changing while it asks a question. While there is nothing unsaved (just opened or
// saved, or undone back to that) the files are removed, and a clean close removes them too.

#include "model/FileError.h"
#include "recovery/RecoveryFiles.h"
#include "undo/SituationState.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class QLockFile;

namespace wem::app {

class GameDocument;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The document's game has the map data the moments are written with; its history
    // gives the moment to keep, and the document tells whether there is work to keep.
    RecoveryKeeper(const GameDocument& document, QObject* parent);
    ~RecoveryKeeper() override;

    // The folder of the recovery files (DefaultRecoveryFolder unless set before the first
    // write); tests keep theirs apart.
    void setFolder(const QString& folder);
    const QString& folder() const { return m_folder; }
    const RecoveryFiles& files() const { return m_files; }
    // Shorter waits for tests; the program writes at most once a second.
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }

    // The work may have changed: it is written (or the files removed) soon.
    void workChanged();
    // The window closed cleanly: the files and the lock go.
    void closeCleanly();

private:
    void write();
    std::optional<FileError> writeFiles(const SituationState& moment);
    bool holdLock();
    void release();
    void reportOnce(const std::string& reason);

    const GameDocument& m_document;
    QString m_folder;
    RecoveryFiles m_files;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    std::chrono::milliseconds m_interval{1000};
    bool m_failureTold = false;
};

} // namespace wem::app
