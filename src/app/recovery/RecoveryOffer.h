// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// At start-up, the work that windows of programs which ended without closing left in the
// recovery folder: each piece newer than its game file is offered, the newest first,
// naming its title, season and time, until one is restored. Work a running program holds
// (its lock is live) is not offered; a killed program's stale lock is taken over. A
// damaged recovery file is reported and left as it is.

#include "model/FileError.h"
#include "recovery/RecoveryFiles.h"
#include "undo/SituationState.h"

#include <QString>
#include <optional>

namespace wem {
class Questions;
struct Game;
} // namespace wem

namespace wem::app {

class RecoveryOffer {
public:
    // mapGame holds the map data the recovery game files are read against; dataFolder has
    // start.dat.
    RecoveryOffer(const Game& mapGame, QString dataFolder, Questions& questions);

    // The moment to restore, or none. Work that was restored or discarded is removed, work
    // kept for later stays; own is the asking window's files, never offered.
    std::optional<SituationState> offer(const QString& folder, const RecoveryFiles& own);

private:
    std::optional<SituationState> consider(const RecoveryFiles& files);
    bool savedSince(const RecoveryFiles& files, const FileState& file) const;
    std::string question(const RecoveryFiles& files, const Game& recovered,
                         const FileState& file) const;
    void reportDamaged(const FileError& error);

    const Game& m_mapGame;
    QString m_dataFolder;
    Questions& m_questions;
};

} // namespace wem::app
