// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SettingsFile.h"
#include "model/Countries.h"
#include "support/ChildProcess.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace wem::test {
namespace {

class SettingsWindowTest : public WindowFixture {
protected:
    std::string settingsFile() const { return window->settingsFilePath().toStdString(); }
};

TEST_F(SettingsWindowTest, TheSettingsFileLivesBesideTheProgramWhenItCanBeWritten) {
    EXPECT_EQ(window->settingsFilePath(), folder.file(QStringLiteral("wem.ini")));
}

// The user's configuration folder, as XDG_CONFIG_HOME names it.
QString configuredSettingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/wem/wem.ini");
}

TEST_F(SettingsWindowTest, AnInstalledProgramKeepsTheFileInTheUsersConfigurationFolder) {
    const QString path = app::SettingsFilePath(folder.path(), true);
    EXPECT_EQ(path, configuredSettingsFile()) << "even where the program's folder is writable";
    QFile::remove(path);

    auto installed = std::make_unique<app::MainWindow>(folder.path());
    installed->setQuestions(&questions);
    installed->setSettingsFile(path);
    ASSERT_TRUE(installed->Form_Load(QString()));
    ViewOptions options;
    options.style = MapStyle::Grey;
    installed->mapOptions()->setViewOptions(options);
    installed->close();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("wem.ini"))));

    auto again = std::make_unique<app::MainWindow>(folder.path());
    again->setSettingsFile(path);
    ASSERT_TRUE(again->Form_Load(QString()));
    EXPECT_EQ(again->mapOptions()->viewOptions().style, MapStyle::Grey);
    QFile::remove(path);
}

// Root writes anywhere, so there a user of its own meets the read-only folder.
TEST_F(SettingsWindowTest, AFolderThatCannotBeWrittenSendsTheFileToTheConfigurationFolder) {
    const QString programFolder = folder.path();
    ASSERT_EQ(chmod(folder.folder().path().c_str(), 0555), 0);
    const std::string chosen = test::runInChild([&programFolder] {
        if (geteuid() == 0 && setuid(test::kNobody) != 0) {
            return std::string("cannot give up root");
        }
        return app::SettingsFilePath(programFolder, false).toStdString();
    });
    chmod(folder.folder().path().c_str(), 0755);
    EXPECT_EQ(chosen, configuredSettingsFile().toStdString());
}

TEST_F(SettingsWindowTest, ClosingWritesTheViewOptionsAndColoursThatTheNextStartRestores) {
    ViewOptions options;
    options.style = MapStyle::Grey;
    options.showCentreCount = true;
    options.colourBordersByOwner = true;
    options.showCentreOwners = true;
    options.viewOnly = true;
    window->mapOptions()->setViewOptions(options);
    window->document().game().countries[1].fillColour = Rgb(1, 2, 3);
    window->document().game().countries[7].textColour = Rgb(128, 128, 128);
    window->close();
    ASSERT_TRUE(std::filesystem::exists(settingsFile()));

    const auto next = startWindow();
    const ViewOptions read = next->mapOptions()->viewOptions();
    EXPECT_EQ(read.style, MapStyle::Grey);
    EXPECT_TRUE(read.showCentreCount);
    EXPECT_TRUE(read.colourBordersByOwner);
    EXPECT_TRUE(read.viewOnly);
    EXPECT_FALSE(read.showCentreOwners) << "centre owners start switched off";
    EXPECT_EQ(next->document().game().countries[1].fillColour, Rgb(1, 2, 3));
    EXPECT_EQ(next->document().game().countries[7].textColour, Rgb(128, 128, 128));
    EXPECT_EQ(next->document().game().countries[2].fillColour, Rgb(0, 0, 255));
    EXPECT_TRUE(told().empty());
}

TEST_F(SettingsWindowTest, ExitEndsWithoutWritingTheSettings) {
    ViewOptions options;
    options.style = MapStyle::BlackWhite;
    window->mapOptions()->setViewOptions(options);
    action("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

// Exit keeps ending the program without the settings; the quit shortcut closes the window as
// its close box does, so the settings are written.
TEST_F(SettingsWindowTest, TheQuitShortcutClosesTheWindowAndWritesTheSettings) {
    EXPECT_TRUE(action("mnuFileExit")->shortcut().isEmpty());
    QList<QAction*> quitting;
    for (QAction* candidate : window->findChildren<QAction*>()) {
        if (candidate->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q)) {
            quitting.append(candidate);
        }
    }
    ASSERT_EQ(quitting.size(), 1);
    EXPECT_TRUE(window->actions().contains(quitting.front())) << "a shortcut of the window";
    ViewOptions options;
    options.style = MapStyle::Grey;
    window->mapOptions()->setViewOptions(options);
    quitting.front()->trigger();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(std::filesystem::exists(settingsFile()));
    EXPECT_EQ(startWindow()->mapOptions()->viewOptions().style, MapStyle::Grey);
}

TEST_F(SettingsWindowTest, ADamagedFileIsReadUpToItsFirstBadItemWithoutAMessage) {
    folder.folder().write("wem.ini", "\"Grey\"\r\n\"Show centre count\"\r\n\"Edit\"\r\n\"Edit\"\r\n"
                                     "1,2\r\n3,oops\r\n");
    const auto next = startWindow();
    EXPECT_TRUE(told().empty());
    const ViewOptions read = next->mapOptions()->viewOptions();
    EXPECT_EQ(read.style, MapStyle::Colour3D) << "the Map menu keeps its check marks";
    EXPECT_FALSE(read.showCentreCount);
    Game defaults;
    LoadCountries(defaults);
    EXPECT_EQ(next->document().game().countries[1].fillColour, 1)
        << "colours read before the bad item stay";
    EXPECT_EQ(next->document().game().countries[1].textColour, 2);
    EXPECT_EQ(next->document().game().countries[2].fillColour, 3);
    EXPECT_EQ(next->document().game().countries[2].textColour, defaults.countries[2].textColour);
    for (int c = 3; c <= kCountryCount; ++c) {
        EXPECT_EQ(next->document().game().countries[c].fillColour, defaults.countries[c].fillColour)
            << c;
        EXPECT_EQ(next->document().game().countries[c].textColour, defaults.countries[c].textColour)
            << c;
    }
}

TEST_F(SettingsWindowTest, ASettingsFileThatCannotBeReadMeansTheDefaults) {
    std::filesystem::create_directory(settingsFile());
    const auto next = startWindow();
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(next->mapOptions()->viewOptions().style, MapStyle::Colour3D);
    EXPECT_EQ(next->document().game().countries[1].fillColour, Rgb(255, 0, 0));
}

TEST_F(SettingsWindowTest, AShortFileSetsTheMenuAndKeepsTheDefaultColours) {
    folder.folder().write("wem.ini", "\"Black/white\"\r\n\"Show centre count\"\r\n"
                                     "\"Show centre owners\"\r\n");
    const auto next = startWindow();
    EXPECT_TRUE(told().empty());
    EXPECT_TRUE(action(*next, "mnuMapBlackWhite")->isChecked());
    EXPECT_FALSE(action(*next, "mnuMapColour3D")->isChecked());
    EXPECT_TRUE(action(*next, "mnuShowCentreCount")->isChecked());
    EXPECT_TRUE(action(*next, "mnuMapColourBordersByOwner")->isChecked());
    EXPECT_FALSE(action(*next, "mnuMapViewOnly")->isChecked());
    EXPECT_EQ(next->document().game().countries[1].fillColour, Rgb(255, 0, 0));
}

} // namespace
} // namespace wem::test
