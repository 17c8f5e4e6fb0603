// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The open game: the game tables with the map data, the file the situation belongs to and
// whether Save may write to it, the situation last opened or saved (what counts as
// unsaved), the history of Undo, the work kept for recovery and the rules the stages are
// resolved by. The window, the panels and the panes observe it through its signals; rooms
// that change the tables through the engine say so with commit(), which makes the change a
// step for Undo.

#include "game/FileState.h"
#include "game/SituationSnapshot.h"
#include "model/FileError.h"
#include "model/Game.h"
#include "orders/Rules.h"
#include "undo/SituationState.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace wem {
class Questions;
}

namespace wem::app {

class RecoveryKeeper;
class UndoHistory;

class GameDocument : public QObject {
    Q_OBJECT
public:
    // What a change touched, from the smallest to the largest: the entered lines only, the
    // position on the map (units, owners, title, players), or the Stage as well.
    enum class Change { Lines, Position, Stage };

    // programFolder holds the map data and start.dat; the questions are asked through
    // `questions` as they stand at the time.
    GameDocument(QString programFolder, std::function<Questions&()> questions,
                 QObject* parent = nullptr);
    ~GameDocument() override;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    const QString& programFolder() const { return m_programFolder; }
    Questions& questions() const { return m_questions(); }
    UndoHistory* history() const { return m_history; }
    RecoveryKeeper* recovery() const { return m_recovery; }

    const QString& fileName() const { return m_file.name; }
    // False after an Open with the read-only option: Save writes nothing then.
    bool saveEnabled() const { return m_file.saveEnabled; }
    Rules rules() const { return m_rules; }
    void setRules(Rules rules);

    // The map definition, in the order of start-up, and the map bitmaps checked. The error
    // when they cannot be read.
    std::optional<FileError> loadMap();
    // Reads the file; on success it becomes the current file, Save is enabled as told and
    // the views follow. False when it is not read: nothing changed when it cannot be, the
    // starting position without a file name when it names a province the map lacks.
    bool open(const QString& path, bool saveEnabled = true);
    // Writes the situation to the file; a failed save says why and changes nothing.
    bool saveTo(const QString& path);
    // Save As wrote the situation to a new file: it becomes the current file.
    void savedAs(const QString& path);
    using StartCommand = std::optional<FileError> (*)(Game&, const std::string&);
    // New and Blank: a start.dat that cannot be read leaves the situation as it was.
    void start(StartCommand command, const QString& step);
    void nextSeason();
    // The title becomes `answer` unless it is empty; a text a game file cannot keep is
    // refused with its reason.
    void editTitle(const std::string& answer);
    // A room changed the tables through the engine: the views follow what it touched, and
    // the change is a step for Undo named `step` when anything changed.
    void commit(Change change, const QString& step);
    // The views follow a change of the tables that is no step (tests set a situation up).
    void notify(Change change);

    // The situation differs from the one last opened, saved or started, and is not the one
    // the last file opened or saved holds, undone or redone back to.
    bool unsaved() const { return unsaved(SituationSnapshot(m_game)); }
    // The moment of the work as it is now, for the history.
    SituationState currentMoment() const { return SituationState(m_game, m_file); }
    // Puts a moment back, with its file name and Save state when withFile.
    void restore(const SituationState& moment, bool withFile);
    // The moment's situation is unsaved or it has lines entered: recovery keeps it.
    bool hasWorkToKeep(const SituationState& moment) const;
    // After start-up: work that programs which ended without closing left for recovery is
    // offered, and the work chosen becomes the situation (a step Undo takes back).
    void offerRecovery();

signals:
    // The tables changed: the map, the panes and the caption follow.
    void situationChanged();
    // The Stage may have changed: the Game menu and the panels follow.
    void stageChanged();
    // Undo or a recovery replaced the situation; sameStage says the Stage stayed, so an
    // editing mode may stay too.
    void situationReplaced(bool sameStage);
    // The retreat and adjustment lines were put back after the panels were refreshed.
    void linesRestored();
    // A situation is about to be put back: what the map is doing with the old one ends.
    void aboutToRestore();
    // The file name or the Save state changed.
    void fileChanged();
    // A read or a save gave the situation this file.
    void fileNamed(const QString& path);
    // A save wrote the situation.
    void saved();
    // The history's current moment changed: a step, an undo or redo, a save, a new start.
    void savedStateChanged();
    void rulesChanged(Rules rules);

private:
    bool unsaved(const SituationSnapshot& situation) const;
    void setFile(const FileState& file);
    void nameFile(const QString& path);
    void afterRead(const QString& path);
    void rememberSavedSituation();
    // The situation is the one a file holds, just opened or saved: the history's clean
    // moment.
    void rememberFileSituation();
    void emitChange(Change change);
    std::string dataFolder() const { return m_programFolder.toStdString(); }

    QString m_programFolder;
    std::function<Questions&()> m_questions;
    Game m_game;
    FileState m_file;
    Rules m_rules = Rules::Wem;
    std::optional<SituationSnapshot> m_savedSituation;
    std::optional<SituationSnapshot> m_fileSituation;
    UndoHistory* m_history;
    RecoveryKeeper* m_recovery;
};

} // namespace wem::app
