// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecentFiles.h"

#include "support/WindowFixture.h"

#include <QFile>
#include <QMenu>
#include <QSettings>

namespace wem::test {
namespace {

// Every test starts with an empty list in the window's settings.
class RecentFilesTest : public WindowFixture {
protected:
    void SetUp() override {
        QSettings().remove(QStringLiteral("recentFiles"));
        WindowFixture::SetUp();
    }

    QString saveAs(const QString& name) {
        files.saveAnswer = folder.file(name);
        action("mnuFileSaveAs")->trigger();
        return folder.file(name);
    }
    QMenu* recentMenu(app::MainWindow& w) const {
        return w.findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
    }
    QStringList entries(app::MainWindow& w) const {
        QStringList texts;
        for (const QAction* item : recentMenu(w)->actions()) {
            texts.append(item->text());
        }
        return texts;
    }
    QStringList entries() const { return entries(*window); }
};

TEST_F(RecentFilesTest, SavedAndOpenedGamesAreListedNewestFirstUpToEight) {
    EXPECT_FALSE(recentMenu(*window)->isEnabled()) << "nothing to offer yet";
    QStringList saved;
    for (int n = 1; n <= 9; ++n) {
        saved.append(saveAs(QStringLiteral("game%1.wem").arg(n)));
    }
    ASSERT_EQ(entries().size(), app::RecentFiles::kMaximumFiles);
    EXPECT_EQ(entries().front(), QStringLiteral("&1 ") + saved.at(8));
    EXPECT_EQ(entries().back(), QStringLiteral("&8 ") + saved.at(1));

    files.openAnswer = app::OpenChoice{saved.at(4), false};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(entries().front(), QStringLiteral("&1 ") + saved.at(4));
    EXPECT_EQ(entries().size(), app::RecentFiles::kMaximumFiles) << "listed once";
    EXPECT_TRUE(recentMenu(*window)->isEnabled());
}

TEST_F(RecentFilesTest, AnEntryOpensItsGameAndTheListOutlastsTheWindowOutsideWemIni) {
    window->document().game().title = "Club game";
    const QString path = saveAs(QStringLiteral("club_s01.wem"));
    window->close();
    ASSERT_TRUE(QFile::exists(window->settingsFilePath())) << "closing writes wem.ini";
    EXPECT_EQ(folder.folder().read("wem.ini").find("club_s01"), std::string::npos);

    const auto next = startWindow();
    ASSERT_EQ(entries(*next), QStringList{QStringLiteral("&1 ") + path});
    recentMenu(*next)->actions().front()->trigger();
    EXPECT_EQ(next->document().fileName(), path);
    EXPECT_EQ(next->document().game().title, "Club game");
    EXPECT_TRUE(action(*next, "mnuFileSave")->isEnabled());
    EXPECT_TRUE(told().empty());
}

TEST_F(RecentFilesTest, AGameThatIsGoneIsTakenOffWithAMessageAndNothingChanges) {
    const QString gone = saveAs(QStringLiteral("gone.wem"));
    const QString kept = saveAs(QStringLiteral("kept.wem"));
    window->document().game().title = "Unsaved";
    QFile::remove(gone);

    recentMenu(*window)->actions().at(1)->trigger();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find(gone.toStdString()), std::string::npos) << told().front();
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Exclamation);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("&1 ") + kept});
    EXPECT_EQ(window->document().game().title, "Unsaved");
    EXPECT_EQ(window->document().fileName(), kept);
}

TEST_F(RecentFilesTest, UnsavedWorkIsOfferedForSavingBeforeAnEntryReplacesIt) {
    const QString first = saveAs(QStringLiteral("first.wem"));
    saveAs(QStringLiteral("second.wem"));
    window->document().game().title = "Changed";
    questions.saveAnswers.push_back(Questions::SaveChoice::Cancel);
    recentMenu(*window)->actions().at(1)->trigger();
    EXPECT_EQ(questions.asked.back().kind, "save");
    EXPECT_EQ(window->document().game().title, "Changed");
    EXPECT_NE(window->document().fileName(), first);
}

} // namespace
} // namespace wem::test
