// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationPlayer.h"

#include "animation/AnimationControls.h"
#include "game/GameFile.h"
#include "map/MapPicture.h"
#include "support/WindowFixture.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace wem::test {
namespace {

using namespace std::chrono_literals;

// A new game in a window whose animation pauses are shortened, with season files of one
// game written beside it as Save As would name them.
class AnimationPlayerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        player = window->findChild<app::AnimationPlayer*>(QStringLiteral("animationPlayer"));
        ASSERT_NE(player, nullptr);
        player->setPauses(1ms, 5ms);
        connect(player, &app::AnimationPlayer::fileShown, [this](const QString& path) {
            shown.push_back(QFileInfo(path).fileName().toStdString());
            if (onFileShown) {
                onFileShown(shown.size());
            }
        });
    }

    QString writeSeason(const char* name, const char* season, int year) {
        Game game = window->game();
        game.season = season;
        game.year = year;
        const QString path = folder.file(QLatin1String(name));
        EXPECT_FALSE(WriteGameFile(game, path.toStdString()).has_value());
        return path;
    }

    // Presses a button of fraAnimation as soon as the event loop runs.
    void pressSoon(QPushButton* button) {
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

    void connect(app::AnimationPlayer* sender, void (app::AnimationPlayer::*signal)(const QString&),
                 std::function<void(const QString&)> slot) {
        QObject::connect(sender, signal, sender, std::move(slot));
    }

    app::AnimationPlayer* player = nullptr;
    std::vector<std::string> shown;
    std::function<void(std::size_t)> onFileShown;
};

TEST_F(AnimationPlayerTest, AnimateGamePlaysTheGamesFilesInSeasonOrderThenShowsTheUsersGame) {
    writeSeason("club_a02.wem", "Autumn", 1902);
    writeSeason("club_s02.wem", "Spring", 1902);
    writeSeason("club_a01.wem", "Autumn", 1901);
    writeSeason("other_s01.wem", "Spring", 1901);
    const QString own = writeSeason("club_s01.wem", "Spring", 1901);
    ASSERT_TRUE(window->OpenGameFile(own));
    window->game().title = "Changed but not saved";
    window->RedrawMap();
    const QImage before = control<app::MapPicture>("picMap")->image();

    action("mnuFileAnimate")->trigger();

    EXPECT_EQ(shown, (std::vector<std::string>{"club_s01.wem", "club_a01.wem", "club_s02.wem",
                                               "club_a02.wem"}));
    ASSERT_EQ(told(), std::vector<std::string>{"Animation finished."});
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Information);
    EXPECT_EQ(fileLabel(), own);
    EXPECT_EQ(window->game().title, "Changed but not saved");
    EXPECT_EQ(control<app::MapPicture>("picMap")->image(), before);
    EXPECT_FALSE(player->controls()->isVisible());
    EXPECT_TRUE(control<QWidget>("fraOrders")->isVisible());
}

TEST_F(AnimationPlayerTest, BackReplaysThePreviousFileAndStopEndsTheSequence) {
    writeSeason("club_s01.wem", "Spring", 1901);
    {
        Game& game = window->game();
        game.stage = "finished";
        game.gameText.append("  ENG A(lon) - yor  ");
        writeSeason("club_a01.wem", "Autumn", 1901);
    }
    const QString own = writeSeason("club_s02.wem", "Spring", 1902);
    ASSERT_TRUE(window->OpenGameFile(own));
    player->controls()->enableSeasonSteps(false); // as a Stop-only Animate move leaves them
    onFileShown = [this](std::size_t count) {
        EXPECT_TRUE(player->controls()->isVisible());
        if (count == 2) {
            // Pressed during the first frame of the finished season: its animation is cut
            // short, and the previous file follows.
            pressSoon(player->controls()->backButton());
        } else if (count == 3) {
            EXPECT_TRUE(player->controls()->backButton()->isEnabled());
            EXPECT_TRUE(player->controls()->forwardButton()->isEnabled());
        } else if (count == 4) {
            pressSoon(player->controls()->exitButton());
        }
    };

    action("mnuFileAnimate")->trigger();

    EXPECT_EQ(shown, (std::vector<std::string>{"club_s01.wem", "club_a01.wem", "club_s01.wem",
                                               "club_a01.wem"}));
    EXPECT_EQ(told(), std::vector<std::string>{"Animation finished."});
    EXPECT_EQ(fileLabel(), own);
}

// Records the map shown whenever a message is told.
class MapUnderMessages : public ScriptedQuestions {
public:
    explicit MapUnderMessages(const app::MapPicture& picMap) : m_picMap(picMap) {}
    void tell(const std::string& text, Icon icon) override {
        ScriptedQuestions::tell(text, icon);
        shown.push_back(m_picMap.image());
    }
    std::vector<QImage> shown;

private:
    const app::MapPicture& m_picMap;
};

// The buttons end the pause after a season at once: with a pause of a minute, Back, Forward
// and Stop pressed during it still play the files in their order without waiting, and the
// closing message comes over the user's own situation.
TEST_F(AnimationPlayerTest, TheButtonsActDuringThePauseAfterASeason) {
    writeSeason("club_s01.wem", "Spring", 1901);
    writeSeason("club_a01.wem", "Autumn", 1901);
    const QString own = writeSeason("club_s02.wem", "Spring", 1902);
    ASSERT_TRUE(window->OpenGameFile(own));
    const QImage before = control<app::MapPicture>("picMap")->image();
    MapUnderMessages messages(*control<app::MapPicture>("picMap"));
    window->setQuestions(&messages);
    player->setPauses(1ms, 60000ms);
    onFileShown = [this](std::size_t count) {
        QPushButton* const buttons[] = {
            player->controls()->forwardButton(), player->controls()->backButton(),
            player->controls()->forwardButton(), player->controls()->exitButton()};
        if (count <= std::size(buttons)) {
            pressSoon(buttons[count - 1]);
        }
    };

    action("mnuFileAnimate")->trigger();

    EXPECT_EQ(shown, (std::vector<std::string>{"club_s01.wem", "club_a01.wem", "club_s01.wem",
                                               "club_a01.wem"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.asked.front().text, "Animation finished.");
    EXPECT_EQ(messages.shown.front(), before);
    window->setQuestions(&questions);
}

TEST_F(AnimationPlayerTest, BackOnTheFirstFilePlaysItAgain) {
    const QString own = writeSeason("club_s01.wem", "Spring", 1901);
    ASSERT_TRUE(window->OpenGameFile(own));
    onFileShown = [this](std::size_t count) {
        if (count == 1) {
            pressSoon(player->controls()->backButton());
        }
    };
    action("mnuFileAnimate")->trigger();
    EXPECT_EQ(shown, (std::vector<std::string>{"club_s01.wem", "club_s01.wem"}));
}

TEST_F(AnimationPlayerTest, ClosingTheWindowEndsTheAnimationWithoutAMessage) {
    writeSeason("club_a01.wem", "Autumn", 1901);
    ASSERT_TRUE(window->OpenGameFile(writeSeason("club_s01.wem", "Spring", 1901)));
    player->setPauses(1ms, 60000ms);
    onFileShown = [this](std::size_t) {
        QTimer::singleShot(0, window.get(), [this] { window->close(); });
    };
    action("mnuFileAnimate")->trigger();
    EXPECT_EQ(shown, std::vector<std::string>{"club_s01.wem"});
    EXPECT_TRUE(told().empty());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationPlayerTest, AnimateGameNeedsAnOpenFileWithASeasonCode) {
    action("mnuFileAnimate")->trigger();
    ASSERT_EQ(told(), std::vector<std::string>{"No file is currently open."});

    ASSERT_TRUE(window->OpenGameFile(writeSeason("club.wem", "Spring", 1901)));
    action("mnuFileAnimate")->trigger();
    ASSERT_EQ(told().size(), 2u);
    EXPECT_EQ(told()[1],
              "Current file name must contain \"Snn\" or \"Ann\",\rwhere \"nn\" are digits.");
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Exclamation);
    EXPECT_TRUE(shown.empty());
}

// A finished spring: the English army in London moved to Yorkshire.
class AnimateMoveTest : public AnimationPlayerTest {
protected:
    void SetUp() override {
        AnimationPlayerTest::SetUp();
        Game& game = window->game();
        game.stage = "finished";
        game.gameText.clear();
        game.gameText.append("  ENG A(lon) - yor  ");
        window->RedrawMap();
    }
};

TEST_F(AnimateMoveTest, PlaysWithOnlyStopUsableThenShowsTheSituationAgain) {
    const QImage before = control<app::MapPicture>("picMap")->image();
    bool checkedWhilePlaying = false;
    QTimer::singleShot(20, player, [&] {
        checkedWhilePlaying = true;
        EXPECT_TRUE(player->isPlaying());
        EXPECT_TRUE(player->controls()->isVisible());
        EXPECT_FALSE(control<QWidget>("fraOrders")->isVisible());
        EXPECT_FALSE(player->controls()->backButton()->isEnabled());
        EXPECT_FALSE(player->controls()->forwardButton()->isEnabled());
        EXPECT_TRUE(player->controls()->exitButton()->isEnabled());
        EXPECT_NE(control<app::MapPicture>("picMap")->image(), before) << "a frame is shown";
    });

    action("mnuFileAnimateMove")->trigger();

    EXPECT_TRUE(checkedWhilePlaying);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->controls()->isVisible());
    EXPECT_EQ(control<app::MapPicture>("picMap")->image(), before);
    EXPECT_TRUE(told().empty());
}

TEST_F(AnimateMoveTest, StopEndsThePlaybackEarly) {
    player->setPauses(1000ms, 5ms); // without Stop the spring would take over three minutes
    pressSoon(player->controls()->exitButton());
    action("mnuFileAnimateMove")->trigger();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->controls()->isVisible());
}

TEST_F(AnimateMoveTest, IsOnlyEnabledWhenTheSeasonIsFinished) {
    EXPECT_TRUE(action("mnuFileAnimateMove")->isEnabled());
    window->game().stage = "moves";
    window->RedrawMap();
    EXPECT_FALSE(action("mnuFileAnimateMove")->isEnabled());
}

} // namespace
} // namespace wem::test
