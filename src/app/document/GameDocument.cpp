// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/GameDocument.h"

#include "game/GameFile.h"
#include "game/Questions.h"
#include "game/SeasonControl.h"
#include "model/BmpHeader.h"
#include "model/ItemFormat.h"
#include "model/MapDefinition.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryOffer.h"
#include "undo/UndoHistory.h"

#include <QUndoStack>

namespace wem::app {

GameDocument::GameDocument(QString programFolder, std::function<Questions&()> questions,
                           QObject* parent)
    : QObject(parent), m_programFolder(std::move(programFolder)), m_questions(std::move(questions)),
      m_history(new UndoHistory(*this, this)), m_recovery(new RecoveryKeeper(*this, this)) {
    connect(m_history, &UndoHistory::changed, m_recovery, &RecoveryKeeper::workChanged);
    connect(m_history, &UndoHistory::changed, this, &GameDocument::savedStateChanged);
}

GameDocument::~GameDocument() = default;

void GameDocument::setRules(Rules rules) {
    m_rules = rules;
    emit rulesChanged(rules);
}

std::optional<FileError> GameDocument::loadMap() {
    if (auto error = LoadMapDefinition(m_game, dataFolder(), questions())) {
        return error;
    }
    return CheckMapBitmaps(dataFolder());
}

// Save takes the read-only choice only when the situation is replaced: a file that cannot
// be read leaves the game and its Save state as they were.
bool GameDocument::open(const QString& path, bool saveEnabled) {
    const GameFileReadResult result =
        ReadGameFile(m_game, path.toStdString(), dataFolder(), questions());
    if (result.outcome != GameFileReadResult::Outcome::Failed) {
        m_file.saveEnabled = saveEnabled;
    }
    switch (result.outcome) {
    case GameFileReadResult::Outcome::Read:
        afterRead(path);
        if (result.unwritable) {
            questions().tell(result.unwritable->message() + ".", Questions::Icon::Exclamation);
        }
        return true;
    case GameFileReadResult::Outcome::UnknownProvince:
        afterRead(QString());
        return false;
    case GameFileReadResult::Outcome::Failed:
        break;
    }
    questions().tell("The game file cannot be read; nothing was changed.\r" +
                         (result.error ? result.error->message() : path.toStdString()),
                     Questions::Icon::Exclamation);
    return false;
}

// The history starts again from the situation read.
void GameDocument::afterRead(const QString& path) {
    nameFile(path);
    emitChange(Change::Stage);
    rememberFileSituation();
    m_history->clear();
}

bool GameDocument::saveTo(const QString& path) {
    if (auto error = WriteGameFile(m_game, path.toStdString())) {
        questions().tell("The game could not be saved.\r" + error->message(),
                         Questions::Icon::Critical);
        return false;
    }
    rememberFileSituation();
    m_history->saved();
    emit saved();
    return true;
}

void GameDocument::savedAs(const QString& path) {
    nameFile(path);
    m_history->takeWithoutStep();
}

void GameDocument::start(StartCommand command, const QString& step) {
    if (auto error = command(m_game, dataFolder())) {
        questions().tell(error->message(), Questions::Icon::Critical);
        return;
    }
    nameFile(QString());
    emitChange(Change::Stage);
    rememberSavedSituation();
    m_history->record(step);
}

// The next Save asks for a new file name.
void GameDocument::nextSeason() {
    if (!NextSeason(m_game, questions())) {
        return;
    }
    emitChange(Change::Stage);
    nameFile(QString());
    m_history->record(tr("Next season"));
}

void GameDocument::editTitle(const std::string& answer) {
    if (!answer.empty()) {
        const std::string reason = unstorableTextReason(answer);
        if (!reason.empty()) {
            questions().tell(reason + ".", Questions::Icon::Exclamation);
            return;
        }
        m_game.title = answer;
    }
    commit(Change::Position, tr("Edit title"));
}

void GameDocument::commit(Change change, const QString& step) {
    emitChange(change);
    m_history->record(step);
}

void GameDocument::notify(Change change) {
    emitChange(change);
}

void GameDocument::emitChange(Change change) {
    if (change == Change::Lines) {
        return;
    }
    emit situationChanged();
    if (change == Change::Stage) {
        emit stageChanged();
    }
}

// Nothing remembered yet (during start-up) counts as nothing unsaved.
bool GameDocument::unsaved(const SituationSnapshot& situation) const {
    if (!m_savedSituation) {
        return false;
    }
    const bool inFile =
        m_history->stack()->isClean() && m_fileSituation && *m_fileSituation == situation;
    return !(*m_savedSituation == situation) && !inFile;
}

bool GameDocument::hasWorkToKeep(const SituationState& moment) const {
    return unsaved(moment.situation) || !moment.retreatLines.empty() ||
           !moment.adjustmentLines.empty();
}

// Showing a stage's panel empties the retreat and adjustment lists, so the moment's lines
// come back after the panels. The lists are emptied first: the lines they hold now are
// replaced, not dropped, and the status bar must not say otherwise.
void GameDocument::restore(const SituationState& moment, bool withFile) {
    emit aboutToRestore();
    const std::string stageBefore = m_game.stage;
    moment.situation.restore(m_game);
    m_game.retreatList.clear();
    m_game.adjustmentList.clear();
    if (withFile) {
        setFile(moment.file);
    }
    emit situationChanged();
    emit situationReplaced(m_game.stage == stageBefore);
    moment.restoreLines(m_game);
    emit linesRestored();
}

void GameDocument::offerRecovery() {
    RecoveryOffer offer(m_game, m_programFolder, questions());
    if (const std::optional<SituationState> moment =
            offer.offer(m_recovery->folder(), m_recovery->files())) {
        restore(*moment, true);
        m_history->record(tr("Restore"));
    }
}

void GameDocument::setFile(const FileState& file) {
    m_file = file;
    emit fileChanged();
}

void GameDocument::nameFile(const QString& path) {
    m_file.name = path;
    emit fileChanged();
    if (!path.isEmpty()) {
        emit fileNamed(path);
    }
}

void GameDocument::rememberSavedSituation() {
    m_savedSituation.emplace(m_game);
}

void GameDocument::rememberFileSituation() {
    rememberSavedSituation();
    m_fileSituation = m_savedSituation;
}

} // namespace wem::app
