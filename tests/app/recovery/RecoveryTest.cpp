// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFile.h"
#include "model/Lookups.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryLines.h"
#include "support/WindowFixture.h"
#include "undo/UndoHistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>

namespace wem::test {
namespace {

using RecoveryChoice = Questions::RecoveryChoice;

// Windows on one recovery folder, as programs of one user are: the fixture's window and
// others started beside it or after it.
class RecoveryTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        quick(*window);
    }

    // Writes without the second's wait, so the tests need no clock.
    static void quick(app::MainWindow& w) {
        w.document().recovery()->setInterval(std::chrono::milliseconds(0));
    }
    std::unique_ptr<app::MainWindow> another() {
        auto w = startWindow();
        quick(*w);
        return w;
    }

    // The event loop runs the pending write.
    static void letRecoveryWrite() {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::processEvents();
        }
    }

    QString recoveryFolder() const { return folder.file(QStringLiteral("recovery")); }
    QStringList recoveryFiles() const {
        return QDir(recoveryFolder()).entryList(QDir::Files, QDir::Name);
    }
    // The work kept, without the locks.
    std::string workFiles() const {
        return QDir(recoveryFolder())
            .entryList({QStringLiteral("*.wem"), QStringLiteral("*.lines")}, QDir::Files,
                       QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    }

    void enter(app::MainWindow& w, const char* box, const char* button, const char* line) {
        w.findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(line));
        w.findChild<QPushButton*>(QLatin1String(button))->click();
    }
    void enterOrder(app::MainWindow& w, const char* line) {
        enter(w, "txtOrder", "butOrderOK", line);
    }

    // The game file of a position with France's army in Paris dislodged.
    QString retreatPosition() {
        Game position = window->document().game();
        position.title = "Northern Front";
        position.stage = "retreats";
        Unit& paris = position.units[FindUnitAt(position, "par")];
        paris.status = "dislodged";
        paris.dislodgedFrom = "bur";
        const QString path = folder.file(QStringLiteral("front.wem"));
        EXPECT_FALSE(WriteGameFile(position, path.toStdString()).has_value());
        return path;
    }

    // The window's program is killed: its files stay, and its lock names a process that no
    // longer runs.
    void kill(std::unique_ptr<app::MainWindow>& w) {
        letRecoveryWrite();
        const QString lock = w->document().recovery()->files().lockFile();
        ASSERT_TRUE(QFile::exists(lock));
        w.reset();
        QFile stale(lock);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("99999999\nwem\n\n");
    }

    std::string gameFileOf(app::MainWindow& w) {
        const QString path = folder.file(QStringLiteral("situation.wem"));
        EXPECT_FALSE(WriteGameFile(w.document().game(), path.toStdString()).has_value());
        return folder.folder().read("situation.wem");
    }

    std::vector<std::string> restoreQuestions() const { return asked("restore"); }
};

TEST_F(RecoveryTest, UnsavedWorkIsWrittenAfterEachChangeAndGoesWhenSavedOrClosed) {
    letRecoveryWrite();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "nothing unsaved at the start";

    enterOrder(*window, "FRA A(par) - bur");
    letRecoveryWrite();
    const app::RecoveryFiles& own = window->document().recovery()->files();
    EXPECT_TRUE(QFile::exists(own.lockFile()));
    const std::string expected = folder.file(QStringLiteral("expected.wem")).toStdString();
    ASSERT_FALSE(WriteGameFile(window->document().game(), expected).has_value());
    EXPECT_EQ(
        folder.folder().read("recovery/" + QFileInfo(own.gameFile()).fileName().toStdString()),
        folder.folder().read("expected.wem"))
        << "a game file of today's format";

    files.saveAnswer = folder.file(QStringLiteral("saved.wem"));
    action("mnuFileSaveAs")->trigger();
    letRecoveryWrite();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "saved: nothing to recover";

    action("mnuEditUndo")->trigger();
    letRecoveryWrite();
    EXPECT_TRUE(QFile::exists(own.gameFile())) << "an undo is a change";
    window->close();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "a clean close";
}

TEST_F(RecoveryTest, AfterAKillTheWorkIsOfferedAndRestoredWithEveryLine) {
    struct LineCase {
        const char* what;
        bool opened; // the killed window had opened the retreat position
        const char* box;
        const char* button;
        const char* line;
        const char* list;
    };
    const LineCase cases[] = {
        {"order", false, "txtOrder", "butOrderOK", "FRA A(par) - bur", "lstOrders"},
        {"retreat", true, "txtRetreat", "butRetreatOK", "FRA A(par) retreat pic", "lstRetreats"},
    };
    for (const LineCase& c : cases) {
        auto killed = another();
        if (c.opened) {
            files.openAnswer = app::OpenChoice{retreatPosition(), false};
            action(*killed, "mnuFileOpen")->trigger();
        }
        enter(*killed, c.box, c.button, c.line);
        const std::string situation = gameFileOf(*killed);
        const std::string title = killed->document().game().title;
        const QString fileName = killed->document().fileName();
        kill(killed);
        const QString kept =
            QFileInfo(QDir(recoveryFolder()), recoveryFiles().filter(".wem").front())
                .lastModified()
                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));

        auto restarted = another();
        questions.asked.clear();
        questions.restoreAnswers = {RecoveryChoice::Restore};
        restarted->offerRecovery();
        ASSERT_EQ(restoreQuestions().size(), 1u) << c.what;
        const std::string asked = restoreQuestions().front();
        EXPECT_NE(asked.find(title + ", Spring 1901"), std::string::npos) << asked;
        EXPECT_NE(asked.find(kept.toStdString()), std::string::npos) << asked;

        EXPECT_EQ(gameFileOf(*restarted), situation) << c.what;
        EXPECT_EQ(restarted->document().fileName(), fileName) << c.what;
        const auto* list = restarted->findChild<QListWidget*>(QLatin1String(c.list));
        ASSERT_EQ(list->count(), 1) << c.what;
        EXPECT_EQ(list->item(0)->text(), QLatin1String(c.line)) << c.what;
        EXPECT_EQ(restarted->document().history()->stack()->undoText(), QStringLiteral("Restore"));
        letRecoveryWrite();
        EXPECT_EQ(recoveryFiles().filter(QStringLiteral(".wem")).size(), 1)
            << c.what << ": the restored work is the restarted window's own now";
        restarted->close();
    }
}

TEST_F(RecoveryTest, LiveWorkIsNotOfferedAndKeptWorkIsOfferedAgain) {
    enterOrder(*window, "FRA A(par) - bur");
    letRecoveryWrite();
    auto second = another();
    second->offerRecovery();
    EXPECT_TRUE(restoreQuestions().empty()) << "the first window runs";

    kill(window);
    const std::string started = gameFileOf(*second);
    questions.restoreAnswers = {RecoveryChoice::Keep};
    second->offerRecovery();
    EXPECT_EQ(restoreQuestions().size(), 1u);
    EXPECT_EQ(gameFileOf(*second), started);
    questions.restoreAnswers = {RecoveryChoice::Discard};
    second->offerRecovery();
    EXPECT_EQ(restoreQuestions().size(), 2u) << "kept for later: offered again";
    EXPECT_EQ(gameFileOf(*second), started);
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "discarded";
    second->offerRecovery();
    EXPECT_EQ(restoreQuestions().size(), 2u);
}

// Either file damaged: said, nothing restored, the files left for the user to look at.
TEST_F(RecoveryTest, DamagedWorkIsReportedAndIgnored) {
    struct DamageCase {
        const char* what;
        const char* file; // the suffix of the damaged file
        const char* contents;
    };
    const DamageCase cases[] = {
        {"game file cut short", ".wem",
         "\"WEM v5.5\"\r\n\"KORVANTIS\",\"Spring\",1901,\"moves\"\r\n22\r\n"},
        {"lines without their count", ".lines",
         "\"WEM v5.5\"\r\n\"\",-1\r\n\"FRA A(par) disband\"\r\n"},
        {"lines of another program", ".lines", "[recovery]\r\nlines=1\r\n"},
    };
    for (const DamageCase& c : cases) {
        auto killed = another();
        enterOrder(*killed, "FRA A(par) - bur");
        kill(killed);
        const QString base =
            QDir(recoveryFolder())
                .filePath(QFileInfo(recoveryFiles().filter(".wem").front()).completeBaseName());
        QFile damaged(base + QLatin1String(c.file));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.contents);
        damaged.close();
        const std::string left = workFiles();

        auto restarted = another();
        const std::string started = gameFileOf(*restarted);
        questions.asked.clear();
        restarted->offerRecovery();
        EXPECT_TRUE(restoreQuestions().empty()) << c.what;
        ASSERT_EQ(told().size(), 1u) << c.what;
        EXPECT_EQ(
            told().front().rfind("Work kept for recovery cannot be read; it was left as it is.\r" +
                                     (base + QLatin1String(c.file)).toStdString(),
                                 0),
            0u)
            << told().front();
        EXPECT_EQ(gameFileOf(*restarted), started) << c.what;
        EXPECT_EQ(workFiles(), left) << c.what;
        QDir(recoveryFolder()).removeRecursively();
    }
}

TEST_F(RecoveryTest, WorkOlderThanItsGameFileIsNotOffered) {
    files.openAnswer = app::OpenChoice{retreatPosition(), false};
    action("mnuFileOpen")->trigger();
    enter(*window, "txtRetreat", "butRetreatOK", "FRA A(par) retreat pic");
    kill(window);
    // Saved afterwards, by another program say.
    const std::filesystem::path game = folder.file(QStringLiteral("front.wem")).toStdString();
    std::filesystem::last_write_time(game, std::filesystem::file_time_type::clock::now() +
                                               std::chrono::hours(1));
    auto restarted = another();
    restarted->offerRecovery();
    EXPECT_TRUE(restoreQuestions().empty());
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "nothing the game file does not hold";
}

// A question lets the event loop run in the middle of a resolution; the work written then
// is the situation before it, not a half-resolved one.
TEST_F(RecoveryTest, WhatIsWrittenIsTheMomentAfterTheLastCommand) {
    class AnsweringWhileTheLoopRuns : public ScriptedQuestions {
    public:
        std::string askYesNoAll(const std::string& text) override {
            letRecoveryWrite();
            return ScriptedQuestions::askYesNoAll(text);
        }
    } answering;
    window->setQuestions(&answering);
    enterOrder(*window, "FRA A(par) - bur");
    const std::string entered = gameFileOf(*window);
    window->findChild<QPushButton*>(QStringLiteral("butOrdersResolve"))->click();
    ASSERT_FALSE(answering.asked.empty()) << "the unordered units were asked about";
    EXPECT_EQ(window->document().game().stage, "finished");
    const QString written = window->document().recovery()->files().gameFile();
    EXPECT_EQ(folder.folder().read("recovery/" + QFileInfo(written).fileName().toStdString()),
              entered);
    letRecoveryWrite();
    EXPECT_EQ(folder.folder().read("recovery/" + QFileInfo(written).fileName().toStdString()),
              gameFileOf(*window))
        << "and after it the resolved situation";
}

TEST_F(RecoveryTest, AFolderThatCannotBeUsedIsSaidOnce) {
    folder.folder().write("taken", "a file where the folder would be");
    auto w = another();
    w->setRecoveryFolder(folder.file(QStringLiteral("taken/recovery")));
    questions.asked.clear();
    enterOrder(*w, "FRA A(par) - bur");
    letRecoveryWrite();
    enterOrder(*w, "FRA A(par) - pic");
    letRecoveryWrite();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told().front().rfind("Unsaved work cannot be kept for recovery after a crash.\r", 0),
              0u);
}

} // namespace
} // namespace wem::test
