// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FileDialogs.h"
#include "support/WindowFixture.h"

#include <QFileInfo>
#include <filesystem>

namespace wem::test {
namespace {

class FileCommandsTest : public WindowFixture {
protected:
    std::string readFile(const QString& path) const {
        return folder.folder().read(QFileInfo(path).fileName().toStdString());
    }
    QString saveAs(const QString& name) {
        files.saveAnswer = folder.file(name);
        action("mnuFileSaveAs")->trigger();
        return folder.file(name);
    }
    void setTitle(const std::string& title) { window->game().title = title; }
};

TEST_F(FileCommandsTest, SaveWithoutAFileNameAsksForOneAndProposesTheGamesName) {
    window->game().season = "Autumn";
    window->game().year = 1901;
    files.saveAnswer = folder.file(QStringLiteral("Club Game_A01.WEM"));
    action("mnuFileSave")->trigger();
    EXPECT_EQ(files.saved, 1);
    EXPECT_EQ(QFileInfo(files.proposedPath).fileName(), QStringLiteral("kor_a01.wem"));
    EXPECT_EQ(files.filterIndex, 0);
    EXPECT_EQ(fileLabel(), folder.file(QStringLiteral("Club Game_A01.WEM"))) << "letter case kept";
    EXPECT_EQ(readFile(fileLabel()).rfind("\"WEM v5.5\"\r\n\"KORVANTIS\",\"Autumn\",1901,", 0), 0u);

    setTitle("Second title");
    action("mnuFileSave")->trigger();
    EXPECT_EQ(files.saved, 1) << "a named game is saved without the dialog";
    EXPECT_NE(readFile(fileLabel()).find("\"Second title\""), std::string::npos);
}

TEST_F(FileCommandsTest, CancellingSaveAsWritesNothing) {
    files.saveAnswer.reset();
    action("mnuFileSaveAs")->trigger();
    EXPECT_EQ(files.saved, 1);
    EXPECT_EQ(fileLabel(), QString());
    EXPECT_TRUE(told().empty());
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsTheFileName) {
    const QString good = saveAs(QStringLiteral("good.wem"));
    const std::string before = readFile(good);
    files.saveAnswer = folder.file(QStringLiteral("no such folder/game.wem"));
    setTitle("Changed");
    action("mnuFileSaveAs")->trigger();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("could not be saved"), std::string::npos);
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Critical);
    EXPECT_EQ(fileLabel(), good);
    EXPECT_EQ(readFile(good), before);
}

TEST_F(FileCommandsTest, OpenReadsTheFileAndTheReadOnlyOptionDisablesSave) {
    setTitle("Club game");
    const QString path = saveAs(QStringLiteral("club.wem"));
    action("mnuFileNew")->trigger();
    ASSERT_EQ(window->game().title, "KORVANTIS");

    files.openAnswer = app::OpenChoice{path, true};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(window->game().title, "Club game");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 Club game"));
    EXPECT_EQ(fileLabel(), path);
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());

    const std::string written = readFile(path);
    setTitle("Must not reach the file");
    action("mnuFileSave")->trigger();
    EXPECT_EQ(readFile(path), written);

    action("mnuFileNew")->trigger();
    EXPECT_FALSE(action("mnuFileSave")->isEnabled()) << "New does not enable Save";
    saveAs(QStringLiteral("copy.wem"));
    EXPECT_TRUE(std::filesystem::exists(folder.folder().file("copy.wem"))) << "Save As still works";

    files.openAnswer = app::OpenChoice{path, false};
    action("mnuFileOpen")->trigger();
    EXPECT_TRUE(action("mnuFileSave")->isEnabled());
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    setTitle("Current game");
    const QString current = saveAs(QStringLiteral("current.wem"));
    const QString damaged = QString::fromStdString(folder.folder().write(
        "damaged.wem", "\"WEM v5.5\"\r\n\"T\",\"Spring\",1901,\"moves\"\r\nlots\r\n"));
    files.openAnswer = app::OpenChoice{damaged, true};
    action("mnuFileOpen")->trigger();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("damaged.wem"), std::string::npos) << told().front();
    EXPECT_EQ(window->game().title, "Current game");
    EXPECT_EQ(window->game().units.count(), 22);
    EXPECT_EQ(fileLabel(), current);

    files.openAnswer.reset();
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(told().size(), 1u) << "cancel says nothing";
}

// A text no game file can keep opens; the window says at once that the game cannot be saved
// as it is, naming the line.
TEST_F(FileCommandsTest, AFileHoldingADoubleQuoteOpensAndSaysItCannotBeSavedAsItIs) {
    const QString path = QString::fromStdString(folder.folder().write(
        "quote.wem", "\"WEM v5.5\"\r\nThe \"Club\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n0\r\n"));
    files.openAnswer = app::OpenChoice{path, false};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(window->game().title, "The \"Club\"");
    EXPECT_EQ(fileLabel(), path);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told().front(), path.toStdString() +
                                  ", line 2: a text holds a double quote (\"), which a game file "
                                  "has no way to keep, so the game cannot be saved as it is.");
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Exclamation);
}

// Save follows the read-only option of the last Open that read its file; an Open whose
// file cannot be read leaves the game and the Save state as they were, whichever option.
TEST_F(FileCommandsTest, AFailedOpenKeepsTheSaveStateTheReadOnlyOptionGaveBefore) {
    setTitle("Good game");
    const QString good = saveAs(QStringLiteral("good.wem"));
    const QString damaged = QString::fromStdString(folder.folder().write("damaged.wem", "lots"));
    const struct {
        QString path;
        bool readOnly;
        bool saveEnabled;
    } opens[] = {
        {good, true, false},   {damaged, false, false}, {damaged, true, false}, {good, false, true},
        {damaged, true, true}, {damaged, false, true},  {good, true, false},
    };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.path.toStdString() + (open.readOnly ? " read-only" : ""));
        setTitle("Good game");
        files.openAnswer = app::OpenChoice{open.path, open.readOnly};
        action("mnuFileOpen")->trigger();
        EXPECT_EQ(action("mnuFileSave")->isEnabled(), open.saveEnabled);
        EXPECT_EQ(window->game().title, "Good game");
        EXPECT_EQ(fileLabel(), good);
    }
    files.openAnswer.reset();
    action("mnuFileOpen")->trigger();
    EXPECT_FALSE(action("mnuFileSave")->isEnabled()) << "a cancelled Open changes nothing";
}

TEST_F(FileCommandsTest, TheCommandLineFileIsOpenedAtStartUp) {
    setTitle("Club game");
    window->game().season = "Autumn";
    const QString path = saveAs(QStringLiteral("Mixed Case.WEM"));
    const auto second = startWindow(path);
    EXPECT_EQ(second->fileName(), path);
    EXPECT_EQ(second->game().title, "Club game");
    EXPECT_EQ(second->game().season, "Autumn");
    EXPECT_EQ(second->windowTitle(), QStringLiteral("WEM v5.5 Club game"));

    const auto third = startWindow(folder.file(QStringLiteral("missing.wem")));
    EXPECT_EQ(third->game().title, "KORVANTIS");
    EXPECT_EQ(third->game().units.count(), 22);
    EXPECT_EQ(third->fileName(), QString());
    EXPECT_FALSE(told().empty());
}

// File names keep their letter case; the extension test ignores it.
TEST(GameFileFilters, ThePreselectedFilterFollowsTheCurrentFileName) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"/games/club.wem", 0},
        {"/games/GAME.WEM", 0},
        {"/games/Club.Wem", 0},
        {"/games/old.dat", 1},
        {"/games/OLD.DAT", 1},
        {"/Games.WEM/old.dat", 0},
        {"/games/old.txt", 2},
        {"/games/WEMDAT", 2},
    };
    for (const auto& [name, filter] : cases) {
        EXPECT_EQ(app::GameFileFilterIndex(QString::fromLatin1(name)), filter) << name;
    }
    EXPECT_EQ(app::GameFileFilters().size(), 3);
}

// Each filter shows the system's description; "All files" matches names without a dot too.
TEST(GameFileFilters, DescribeWemDatAndAllFiles) {
    EXPECT_EQ(app::GameFileFilters(), (QStringList{QStringLiteral("Korvantis files: *.wem (*.wem)"),
                                                   QStringLiteral("Data files: *.dat (*.dat)"),
                                                   QStringLiteral("All files: *.* (*)")}));
}

} // namespace
} // namespace wem::test
