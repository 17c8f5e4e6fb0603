// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/AnimationExport.h"

#include "animation/AnimationPlayer.h"
#include "map/MapPicture.h"
#include "support/AnimationDecoders.h"
#include "support/FileFrames.h"
#include "support/ScriptedFileChooser.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QProgressDialog>
#include <QTimer>

namespace wem::test {
namespace {

using namespace std::chrono_literals;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window on the committed map, showing a finished Spring of the classic game with
// moves, supports, a convoy and a dislodged army that retreats.
class AnimationExportTest : public WindowFixture {
protected:
    void SetUp() override {
        folder.copyCommittedMap();
        WindowFixture::SetUp();
        ASSERT_TRUE(window->document().open(QStringLiteral(WEM_FIXTURE_DIR) +
                                            "/games/shared-season/1902-spring-finished.wem"));
    }

    std::optional<QString> exportTo(const QString& path) {
        chooser.answers.push_back(path);
        return app::ExportAnimation(window->document().game(), window->mapOptions()->viewOptions(),
                                    folder.path(), SeededUniformRandom(1902), questions, chooser,
                                    window.get());
    }

    // The frames Animate move shows on the map.
    std::vector<QImage> playedFrames() {
        auto* player = window->findChild<app::AnimationPlayer*>(QStringLiteral("animationPlayer"));
        player->setPauses(1ms, 1ms);
        std::vector<QImage> frames;
        QObject::connect(player, &app::AnimationPlayer::frameShown, player,
                         [&] { frames.push_back(control<app::MapPicture>("picMap")->image()); });
        action("mnuFileAnimateMove")->trigger();
        return frames;
    }

    ScriptedFileChooser chooser;
};

TEST_F(AnimationExportTest, TheFilesHoldTheFramesAnimateMoveShowsPixelForPixel) {
    const std::vector<QImage> played = playedFrames();
    ASSERT_EQ(played.size(), 201u);
    const std::vector<ExpectedFrame> expected = FileFramesOf(played);
    for (const char* name : {"s02.webp", "s02.png"}) {
        SCOPED_TRACE(name);
        const QString path = folder.file(QLatin1String(name));
        EXPECT_EQ(exportTo(path), path);
        const QByteArray bytes = fileBytes(path);
        ExpectFileFrames(path.endsWith(QLatin1String(".webp")) ? DecodeWebp(bytes)
                                                               : DecodeApng(bytes),
                         expected);
    }
    EXPECT_TRUE(told().empty());
    ASSERT_EQ(chooser.saveRequests.size(), 2u);
    EXPECT_EQ(chooser.saveRequests[0].title, QStringLiteral("WEM v5.5 Export Animation"));
    EXPECT_EQ(chooser.saveRequests[0].proposedName, QStringLiteral("s02.webp"));
}

TEST_F(AnimationExportTest, CancelInTheProgressDialogLeavesNoFile) {
    bool cancelled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* progress =
                window->findChild<QProgressDialog*>(QStringLiteral("exportAnimationProgress"))) {
            if (progress->value() > 20) {
                progress->cancel();
                cancelled = true;
            }
        }
    });
    poll.start(0);
    EXPECT_FALSE(exportTo(folder.file(QStringLiteral("s02.webp"))).has_value());
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("s02.webp"))));
    EXPECT_TRUE(told().empty());
}

TEST_F(AnimationExportTest, ANameOfAnotherKindOrAFileThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(exportTo(folder.file(QStringLiteral("s02.gif"))).has_value());
    EXPECT_FALSE(exportTo(folder.file(QStringLiteral("missing/s02.png"))).has_value());
    ASSERT_EQ(told().size(), 2u);
    EXPECT_NE(told()[0].find(".webp"), std::string::npos) << told()[0];
    EXPECT_NE(told()[1].find("s02.png"), std::string::npos) << told()[1];
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Critical);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("s02.gif"))));
}

TEST_F(AnimationExportTest, TheMenuItemIsEnabledExactlyWhenAnimateMoveIs) {
    EXPECT_TRUE(action("mnuFileExportAnimation")->isEnabled());
    window->document().game().stage = "moves";
    window->document().notify(app::GameDocument::Change::Position);
    EXPECT_FALSE(action("mnuFileAnimateMove")->isEnabled());
    EXPECT_FALSE(action("mnuFileExportAnimation")->isEnabled());
}

} // namespace
} // namespace wem::test
