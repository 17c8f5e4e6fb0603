// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FramePainter.h"

#include "animation/AnimationBoard.h"
#include "animation/AnimationTrack.h"
#include "support/ProgramFolder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

using test::ProgramFolder;
using testing_board::animationBoard;
using testing_board::setGameText;

constexpr QRgb kBackground = ProgramFolder::kColourBackground;
constexpr QRgb kEngland = 0xFFC80000;
constexpr QRgb kFrance = 0xFF0000C8;
constexpr QRgb kGermany = 0xFF009600;
constexpr QRgb kSupportCyan = 0xFF00FFFF;
constexpr QRgb kConvoyBlue = 0xFF0000FF;

// The animation board on the test folder's 1000 x 800 map, with three coloured powers;
// every random number is one half, so a disbanding unit's flicker is fixed.
class FramePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = animationBoard();
        for (auto [abbrev, colour] :
             {std::pair{"ENG", kEngland}, std::pair{"FRA", kFrance}, std::pair{"GER", kGermany}}) {
            game.countries[FindCountry(game, abbrev)].fillColour =
                view::fromQColor(QColor::fromRgb(colour));
        }
        options.style = MapStyle::Colour;
    }

    // Frames of the season in `lines`, painted in order.
    std::vector<QImage> paint(const std::vector<std::string>& lines, std::vector<int> frames,
                              double resolution = 1.0) {
        setGameText(game, lines);
        const AnimationTrackBuild built = buildAnimationTrack(game, [] { return 0.5f; });
        EXPECT_TRUE(built.track.has_value()) << built.error;
        FramePainter painter(game, folder.path(), resolution);
        std::vector<QImage> images;
        for (int f : frames) {
            images.push_back(painter.paint(composeFrame(*built.track, f), options).copy());
            EXPECT_TRUE(painter.error().isEmpty()) << painter.error().toStdString();
        }
        return images;
    }

    static QRgb at(const QImage& image, float x, float y) {
        return image.pixel(static_cast<int>(std::lround(x * image.width())),
                           static_cast<int>(std::lround(y * image.height())));
    }

    static int pixelsOf(const QImage& image, QRgb colour, QRect area = QRect()) {
        const QRect rect = area.isNull() ? image.rect() : area;
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                n += image.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    ProgramFolder folder;
    Game game;
    ViewOptions options;
};

// lon (0.1, 0.1), yor (0.5, 0.1), wal (0.1, 0.5) are the unit points used below.
TEST_F(FramePainterTest, UnitsAreDrawnWhereTheirPathsTakeThem) {
    struct Expected {
        int frame;
        float x, y;
        QRgb colour;
    };
    struct PathCase {
        const char* name;
        std::vector<std::string> lines;
        std::vector<Expected> expected;
    };
    const PathCase cases[] = {
        {"move",
         {"  ENG A(lon) - wal  "},
         {{0, 0.1f, 0.1f, kEngland},
          {100, 0.1f, 0.3f, kEngland},
          {200, 0.1f, 0.5f, kEngland},
          {200, 0.1f, 0.1f, kBackground}}},
        {"full bounce",
         {"[ ENG A(lon) - yor ]  bounced"},
         {{100, 0.36f, 0.1f, kEngland}, {200, 0.1f, 0.1f, kEngland}}},
        {"half bounce of two units trying to swap",
         {"[ ENG A(lon) - yor ]  bounced", "[ FRA A(yor) - lon ]  bounced"},
         {{100, 0.26f, 0.1f, kEngland},
          {100, 0.34f, 0.1f, kFrance},
          {200, 0.1f, 0.1f, kEngland},
          {200, 0.5f, 0.1f, kFrance}}},
        {"retreat in the last quarter",
         {"[ ENG A(lon) hold ]  dislodged retreat wal", "  FRA A(yor) - lon  "},
         {{150, 0.1f, 0.1f, kEngland},
          {150, 0.2f, 0.1f, kFrance},
          {175, 0.1f, 0.3f, kEngland},
          {200, 0.1f, 0.5f, kEngland},
          {200, 0.1f, 0.1f, kFrance}}},
        {"disbanded after dislodgement",
         {"[ ENG A(lon) hold ]  dislodged disband", "  FRA A(yor) - lon  "},
         {{100, 0.1f, 0.1f, kEngland}, {200, 0.1f, 0.1f, kFrance}}},
    };
    // A zoomed view gets its frames painted at its scale: the same paths at another size.
    for (const double resolution : {1.0, 2.0, 0.6}) {
        for (const PathCase& c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<int> frames;
            for (const Expected& e : c.expected) {
                frames.push_back(e.frame);
            }
            const std::vector<QImage> images = paint(c.lines, frames, resolution);
            for (std::size_t n = 0; n < c.expected.size(); ++n) {
                const Expected& e = c.expected[n];
                EXPECT_EQ(images[n].size(), (QSizeF(1000, 800) * resolution).toSize());
                EXPECT_EQ(at(images[n], e.x, e.y), e.colour)
                    << "frame " << e.frame << " at " << e.x << ", " << e.y << " at " << resolution;
            }
        }
    }
}

TEST_F(FramePainterTest, SupportAndConvoyLinesStayAfterFrame100OnlyWhenTheOrdersStood) {
    struct MarkCase {
        const char* name;
        std::vector<std::string> lines;
        QRgb colour;
        bool shownAfterHalfWay;
    };
    const MarkCase cases[] = {
        {"support of a move that stood",
         {"  ENG A(yor) S A(lon) - wal  ", "  ENG A(lon) - wal  "},
         kSupportCyan,
         true},
        {"support of a move that failed",
         {"  ENG A(yor) S A(lon) - wal  ", "[ ENG A(lon) - wal ]  bounced"},
         kSupportCyan,
         false},
        {"support of a unit whose own support was cut",
         {"  ENG A(yor) S A(lon) hold  ", "[ ENG A(lon) S A(wal) hold ]  cut",
          "  ENG A(wal) hold  "},
         kSupportCyan,
         true},
        {"convoy that stood",
         {"  ENG F(NTH) C A(lon) - bel  ", "  ENG A(lon) - bel  "},
         kConvoyBlue,
         true},
        {"convoy of a move that failed",
         {"  ENG F(NTH) C A(lon) - bel  ", "[ ENG A(lon) - bel ]  bounced"},
         kConvoyBlue,
         false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QImage> images = paint(c.lines, {99, 100, 150});
        EXPECT_GT(pixelsOf(images[0], c.colour), 20);
        EXPECT_EQ(pixelsOf(images[1], c.colour) > 20, c.shownAfterHalfWay);
        EXPECT_EQ(pixelsOf(images[2], c.colour) > 20, c.shownAfterHalfWay);
    }
}

TEST_F(FramePainterTest, AutumnAdjustmentsBlinkBuildsInAndRemovalsOut) {
    game.season = "Autumn";
    const std::vector<QImage> images =
        paint({"  ENG A(yor) hold  ", "  GER A(mun) hold  ", "ADJUSTMENTS", "  ENG build F(lon)",
               "  GER disband A(mun)"},
              {200, 201, 400});
    EXPECT_EQ(at(images[0], 0.1f, 0.1f), kBackground);
    EXPECT_EQ(at(images[1], 0.1f, 0.1f), kBackground);
    EXPECT_EQ(at(images[2], 0.1f, 0.1f), kEngland);
    EXPECT_EQ(at(images[0], 0.9f, 0.9f), kGermany);
    EXPECT_EQ(at(images[1], 0.9f, 0.9f), kGermany);
    EXPECT_EQ(at(images[2], 0.9f, 0.9f), kBackground);
    EXPECT_EQ(at(images[2], 0.5f, 0.1f), kEngland); // a unit that only held stays
}

TEST_F(FramePainterTest, CentreBordersShowTheOwnersAtTheStartUntilTheAdjustments) {
    game.season = "Autumn";
    options.colourBordersByOwner = true;
    Province& lon = game.provinces[FindProvince(game, "lon")];
    lon.ownerAtStart = "FRA";
    lon.owner = "ENG";
    const std::vector<QImage> images =
        paint({"  GER A(mun) hold  ", "ADJUSTMENTS", "  GER disband A(mun)"}, {0, 200, 201, 400});
    // The label of lon stands at (0.15, 0.15): 150, 120 on the map.
    const QRect label(110, 100, 80, 40);
    for (std::size_t n : {0u, 1u}) {
        EXPECT_GT(pixelsOf(images[n], kFrance, label), 10);
        EXPECT_EQ(pixelsOf(images[n], kEngland, label), 0);
    }
    for (std::size_t n : {2u, 3u}) {
        EXPECT_EQ(pixelsOf(images[n], kFrance, label), 0);
        EXPECT_GT(pixelsOf(images[n], kEngland, label), 10);
    }
}

// Each frame takes the map style and the centre count of its moment.
TEST_F(FramePainterTest, EveryFrameFollowsTheViewOptionsOfItsMoment) {
    setGameText(game, {"  ENG A(lon) - wal  "});
    const AnimationTrackBuild built = buildAnimationTrack(game, [] { return 0.5f; });
    ASSERT_TRUE(built.track.has_value());
    FramePainter painter(game, folder.path());
    ViewOptions grey;
    grey.style = MapStyle::Grey;
    ViewOptions counted = grey;
    counted.showCentreCount = true;
    const struct {
        const ViewOptions& options;
        QRgb corner;
    } moments[] = {
        {options, kBackground},
        {grey, ProgramFolder::kGreyBackground},
        {counted, ProgramFolder::kGreyBackground},
        {options, kBackground},
    };
    std::vector<QImage> images;
    for (const auto& moment : moments) {
        images.push_back(painter.paint(composeFrame(*built.track, 50), moment.options).copy());
        EXPECT_EQ(images.back().pixel(2, images.back().height() - 3), moment.corner);
    }
    // The centre-count key stands at the top right.
    const QRect key(images[0].width() - 200, 0, 200, 200);
    EXPECT_NE(images[2].copy(key), images[1].copy(key)) << "the count shown from this frame";
    EXPECT_EQ(images[3], images[0]) << "back to the first options, the first picture";
}

// A view at a zoom plays the animation for the part of the map it shows: each frame is
// that part of the whole frame.
TEST_F(FramePainterTest, FramesOfAPartAreThatPartOfTheWholeFrames) {
    setGameText(game, {"  ENG A(yor) S A(lon) - wal  ", "  ENG A(lon) - wal  "});
    const AnimationTrackBuild built = buildAnimationTrack(game, [] { return 0.5f; });
    ASSERT_TRUE(built.track.has_value());
    options.showCentreCount = true;
    const QRect part(37, 41, 1203, 877);
    for (double resolution : {1.5, 2.5, 4.0}) {
        FramePainter whole(game, folder.path(), resolution);
        FramePainter inPart(game, folder.path(), resolution, part);
        for (int f : {0, 50, 120, 200}) {
            const Frame frame = composeFrame(*built.track, f);
            const QImage expected = whole.paint(frame, options).copy(part);
            EXPECT_TRUE(inPart.paint(frame, options) == expected)
                << "frame " << f << " at " << resolution;
            EXPECT_EQ(inPart.origin(), part.topLeft());
        }
    }
}

TEST_F(FramePainterTest, AMissingMapBitmapIsReported) {
    std::filesystem::remove(folder.file(QStringLiteral("map.bmp")).toStdString());
    FramePainter painter(game, folder.path());
    setGameText(game, {"  ENG A(lon) - wal  "});
    const AnimationTrackBuild built = buildAnimationTrack(game, [] { return 0.5f; });
    ASSERT_TRUE(built.track.has_value());
    painter.paint(composeFrame(*built.track, 0), options);
    EXPECT_TRUE(painter.error().contains(QStringLiteral("map.bmp")));
}

} // namespace
} // namespace wem::app
