// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/RecoveryOffer.h"

#include "game/GameFile.h"
#include "game/Questions.h"
#include "recovery/RecoveryLines.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

namespace wem::app {

RecoveryOffer::RecoveryOffer(const Game& mapGame, QString dataFolder, Questions& questions)
    : m_mapGame(mapGame), m_dataFolder(std::move(dataFolder)), m_questions(questions) {}

std::optional<SituationState> RecoveryOffer::offer(const QString& folder,
                                                   const RecoveryFiles& own) {
    for (const RecoveryFiles& files : RecoveryFiles::in(folder)) {
        if (files == own) {
            continue;
        }
        // Held while the work is looked at, so no other program starting now offers it too.
        QLockFile lock(files.lockFile());
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            continue;
        }
        if (auto restored = consider(files)) {
            return restored;
        }
    }
    return std::nullopt;
}

std::optional<SituationState> RecoveryOffer::consider(const RecoveryFiles& files) {
    auto lines = ReadRecoveryLines(files.linesFile().toStdString());
    if (auto* error = std::get_if<FileError>(&lines)) {
        reportDamaged(*error);
        return std::nullopt;
    }
    const RecoveryLines& kept = std::get<RecoveryLines>(lines);
    if (savedSince(files, kept.file)) {
        files.remove();
        return std::nullopt;
    }
    Game recovered = m_mapGame;
    const GameFileReadResult read = ReadGameFile(recovered, files.gameFile().toStdString(),
                                                 m_dataFolder.toStdString(), m_questions);
    if (read.outcome != GameFileReadResult::Outcome::Read) {
        reportDamaged(read.error.value_or(
            FileError{files.gameFile().toStdString(), 0, "a location is not on the map"}));
        return std::nullopt;
    }
    switch (m_questions.askToRestore(question(files, recovered, kept.file))) {
    case Questions::RecoveryChoice::Restore:
        break;
    case Questions::RecoveryChoice::Discard:
        files.remove();
        return std::nullopt;
    case Questions::RecoveryChoice::Keep:
        return std::nullopt;
    }
    recovered.retreatList.clear();
    recovered.adjustmentList.clear();
    for (const std::string& line : kept.retreatLines) {
        recovered.retreatList.add(line);
    }
    for (const std::string& line : kept.adjustmentLines) {
        recovered.adjustmentList.add(line);
    }
    files.remove();
    return SituationState(recovered, kept.file);
}

// The game file was written after the work was kept: it holds everything the work had.
bool RecoveryOffer::savedSince(const RecoveryFiles& files, const FileState& file) const {
    if (file.name.isEmpty()) {
        return false;
    }
    const QFileInfo game(file.name);
    return game.exists() && game.lastModified() >= QFileInfo(files.gameFile()).lastModified();
}

std::string RecoveryOffer::question(const RecoveryFiles& files, const Game& recovered,
                                    const FileState& file) const {
    const QString time =
        QFileInfo(files.gameFile()).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const std::string where =
        file.name.isEmpty() ? std::string("never saved") : "game file " + file.name.toStdString();
    return "A game was not closed properly. Its work of " + time.toStdString() +
           " can be restored:\r" + recovered.title + ", " + recovered.season + " " +
           std::to_string(recovered.year) + " (" + where +
           ").\rRestore it, discard it or keep it for later?";
}

void RecoveryOffer::reportDamaged(const FileError& error) {
    m_questions.tell("Work kept for recovery cannot be read; it was left as it is.\r" +
                         error.message(),
                     Questions::Icon::Exclamation);
}

} // namespace wem::app
