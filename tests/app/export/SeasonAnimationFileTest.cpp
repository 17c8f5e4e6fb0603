// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SeasonAnimationFile.h"

#include "animation/SeasonFrames.h"
#include "game/StartPosition.h"
#include "model/MapDefinition.h"
#include "support/AnimationDecoders.h"
#include "support/ChildProcess.h"
#include "support/FileFrames.h"
#include "support/ProgramFolder.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

using test::DecodedAnimation;
using test::ProgramFolder;
using test::TempFolder;

constexpr AnimationFormat kFormats[] = {AnimationFormat::WebP, AnimationFormat::Apng};

const char* nameOf(AnimationFormat format) {
    return format == AnimationFormat::WebP ? "webp" : "png";
}

DecodedAnimation decode(AnimationFormat format, const QByteArray& bytes) {
    return format == AnimationFormat::WebP ? test::DecodeWebp(bytes) : test::DecodeApng(bytes);
}

// A finished season from the starting position, on a plain map of 400 x 320 pixels: small
// frames encode fast.
class SeasonAnimationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeBitmap("map.bmp", ProgramFolder::kColourBackground, QSize(400, 320));
        ASSERT_FALSE(LoadMapDefinition(game, folder.path().toStdString()).has_value());
        ASSERT_FALSE(NewGame(game, folder.path().toStdString()).has_value());
        game.stage = "finished";
        options.style = MapStyle::Colour;
    }

    void setText(const std::vector<std::string>& lines) {
        game.gameText.clear();
        for (const std::string& line : lines) {
            game.gameText.append(line);
        }
    }

    // Every frame as the window shows it.
    std::vector<QImage> windowFrames() {
        SeasonFrames frames(game, folder.path(), [] { return 0.5f; });
        std::vector<QImage> images;
        for (int frame = 0; frame <= frames.lastFrame(); ++frame) {
            images.push_back(frames.paint(frame, options).copy());
        }
        return images;
    }

    AnimationFileResult write(
        AnimationFormat format, const std::string& name,
        const FrameProgress& progress = [](int, int) { return true; }) {
        SeasonFrames frames(game, folder.path(), [] { return 0.5f; });
        return WriteSeasonAnimation(frames, options, format, QString::fromStdString(out.file(name)),
                                    progress);
    }

    DecodedAnimation writeAndDecode(AnimationFormat format) {
        const std::string name = std::string("season.") + nameOf(format);
        const AnimationFileResult result = write(format, name);
        EXPECT_EQ(result.outcome, AnimationFileResult::Outcome::Written)
            << result.error.toStdString();
        const std::string bytes = out.read(name);
        return decode(format, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

    ProgramFolder folder;
    TempFolder out;
    Game game;
    ViewOptions options;
};

// A season in which nothing changes is one picture: libwebp writes it as a still WebP.
TEST_F(SeasonAnimationFileTest, IdenticalFramesAreOneFrameOfTheirSummedTime) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> durations;
    } cases[] = {
        {"nothing moves: one picture for the 201 frames and the pause",
         {"  ENG A(lvp) hold  "},
         {3010}},
        {"the line of a support that failed goes at frame 100",
         {"[ ENG F(edi) S A(lvp) hold ]  cut", "  ENG A(lvp) hold  "},
         {1000, 2010}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setText(c.lines);
        const std::vector<test::ExpectedFrame> expected = test::FileFramesOf(windowFrames());
        for (AnimationFormat format : kFormats) {
            SCOPED_TRACE(nameOf(format));
            const DecodedAnimation decoded = writeAndDecode(format);
            if (format == AnimationFormat::WebP && expected.size() == 1) {
                ASSERT_EQ(decoded.frames.size(), 1u);
                EXPECT_EQ(decoded.frames[0].picture, expected[0].picture);
                continue;
            }
            std::vector<int> durations;
            for (const auto& frame : decoded.frames) {
                durations.push_back(frame.durationMs);
            }
            EXPECT_EQ(durations, c.durations);
            test::ExpectFileFrames(decoded, expected);
        }
    }
}

// Units under way change the picture at every step: a frame each, shown for at least the
// frame pause; the autumn adds the 200 frames in which builds blink in and removals out.
TEST_F(SeasonAnimationFileTest, EveryFrameOfAMovingSeasonIsKeptPixelForPixel) {
    const struct {
        const char* season;
        std::vector<std::string> lines;
    } cases[] = {
        {"Spring",
         {"  ENG F(edi) - NWG  ", "  FRA A(par) S A(mar) - bur  ", "  FRA A(mar) - bur  ",
          "[ GER A(mun) - bur ]  bounced"}},
        {"Autumn",
         {"  ENG F(edi) - NWG  ", "ADJUSTMENTS", "  ENG build F(edi)", "  GER disband A(mun)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        game.season = c.season;
        setText(c.lines);
        const std::vector<test::ExpectedFrame> expected = test::FileFramesOf(windowFrames());
        EXPECT_GT(expected.size(), 150u);
        for (AnimationFormat format : kFormats) {
            SCOPED_TRACE(nameOf(format));
            test::ExpectFileFrames(writeAndDecode(format), expected);
        }
    }
}

TEST_F(SeasonAnimationFileTest, StoppingTheWritingLeavesTheOldFileAndNothingElse) {
    setText({"  ENG F(edi) - NWG  "});
    out.write("old.webp", "old animation");
    int reported = 0;
    const AnimationFileResult result =
        write(AnimationFormat::WebP, "old.webp", [&reported](int done, int count) {
            EXPECT_EQ(count, 201);
            EXPECT_EQ(done, ++reported);
            return done < 50;
        });
    EXPECT_EQ(result.outcome, AnimationFileResult::Outcome::Cancelled);
    EXPECT_EQ(reported, 50);
    EXPECT_EQ(out.read("old.webp"), "old animation");
    EXPECT_EQ(test::NamesIn(out.path()), std::vector<std::string>{"old.webp"});
}

TEST_F(SeasonAnimationFileTest, WhatCannotBeDrawnOrWrittenIsSaidAndLeavesNoFile) {
    setText({"  ENG F(edi) - NWG  "});
    const AnimationFileResult noFolder = write(AnimationFormat::Apng, "missing/season.png");
    EXPECT_EQ(noFolder.outcome, AnimationFileResult::Outcome::NotWritten);
    EXPECT_TRUE(noFolder.error.contains(QStringLiteral("missing"))) << noFolder.error.toStdString();

    // A target that is no regular file is never replaced; the encoded frames are dropped.
    std::filesystem::create_directory(out.file("season.png"));
    const AnimationFileResult noFile = write(AnimationFormat::Apng, "season.png");
    EXPECT_EQ(noFile.outcome, AnimationFileResult::Outcome::NotWritten);
    EXPECT_TRUE(noFile.error.contains(QStringLiteral("season.png"))) << noFile.error.toStdString();
    EXPECT_EQ(test::NamesIn(out.path()), std::vector<std::string>{"season.png"});
    std::filesystem::remove(out.file("season.png"));

    QFile::remove(folder.file(QStringLiteral("map.bmp")));
    const AnimationFileResult noBitmap = write(AnimationFormat::WebP, "season.webp");
    EXPECT_EQ(noBitmap.outcome, AnimationFileResult::Outcome::NotDrawn);
    EXPECT_TRUE(noBitmap.error.contains(QStringLiteral("map.bmp"))) << noBitmap.error.toStdString();
    EXPECT_TRUE(test::NamesIn(out.path()).empty());
}

TEST(AnimationFormat, FollowsTheNamesEnding) {
    const struct {
        const char* name;
        std::optional<AnimationFormat> format;
    } cases[] = {
        {"s02.webp", AnimationFormat::WebP},
        {"S02.WEBP", AnimationFormat::WebP},
        {"s02.png", AnimationFormat::Apng},
        {"s02.apng", AnimationFormat::Apng},
        {"s02.gif", std::nullopt},
        {"s02", std::nullopt},
        {"webp", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnimationFormatFor(QLatin1String(c.name)), c.format) << c.name;
    }
}

} // namespace
} // namespace wem::app
