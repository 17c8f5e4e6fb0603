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
    installed->setViewOptions(options);
    installed->close();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("wem.ini"))));

    auto again = std::make_unique<app::MainWindow>(folder.path());
    again->setSettingsFile(path);
    ASSERT_TRUE(again->Form_Load(QString()));
    EXPECT_EQ(again->viewOptions().style, MapStyle::Grey);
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
    window->setViewOptions(options);
    window->game().countries[1].fillColour = Rgb(1, 2, 3);
    window->game().countries[7].textColour = Rgb(128, 128, 128);
    window->close();
    ASSERT_TRUE(std::filesystem::exists(settingsFile()));

    const auto next = startWindow();
    const ViewOptions read = next->viewOptions();
    EXPECT_EQ(read.style, MapStyle::Grey);
    EXPECT_TRUE(read.showCentreCount);
    EXPECT_TRUE(read.colourBordersByOwner);
    EXPECT_TRUE(read.viewOnly);
    EXPECT_FALSE(read.showCentreOwners) << "centre owners start switched off";
    EXPECT_EQ(next->game().countries[1].fillColour, Rgb(1, 2, 3));
    EXPECT_EQ(next->game().countries[7].textColour, Rgb(128, 128, 128));
    EXPECT_EQ(next->game().countries[2].fillColour, Rgb(0, 0, 255));
    EXPECT_TRUE(told().empty());
}

TEST_F(SettingsWindowTest, ExitEndsWithoutWritingTheSettings) {
    ViewOptions options;
    options.style = MapStyle::BlackWhite;
    window->setViewOptions(options);
    action("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

TEST_F(SettingsWindowTest, ADamagedFileIsReportedAndTheDefaultsStand) {
    folder.folder().write("wem.ini", "\"Grey\"\r\n\"Show centre count\"\r\n\"Edit\"\r\n\"Edit\"\r\n"
                                     "1,2\r\n3,oops\r\n");
    const auto next = startWindow();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("wem.ini, line 6"), std::string::npos) << told().front();
    const ViewOptions read = next->viewOptions();
    EXPECT_EQ(read.style, MapStyle::Colour3D);
    EXPECT_FALSE(read.showCentreCount);
    Game defaults;
    LoadCountries(defaults);
    for (int c = 1; c <= kCountryCount; ++c) {
        EXPECT_EQ(next->game().countries[c].fillColour, defaults.countries[c].fillColour) << c;
        EXPECT_EQ(next->game().countries[c].textColour, defaults.countries[c].textColour) << c;
    }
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
    EXPECT_EQ(next->game().countries[1].fillColour, Rgb(255, 0, 0));
}

} // namespace
} // namespace wem::test
