// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPlacement.h"

#include <gtest/gtest.h>

namespace wem::app {
namespace {

// The committed map beside the order panel, under a menu bar, toolbar and status bar.
const WindowParts kParts{QSize(0, 80), QSize(1040, 900), QSize(330, 570)};
// A window manager's frame: a title bar and thin borders.
const QMargins kFrame(1, 20, 1, 5);
// A laptop's screen less a panel, and a larger screen to the right of it.
const QRect kLaptop(0, 0, 1366, 740);
const QList<QRect> kTwoScreens{kLaptop, QRect(1366, 0, 1920, 1050)};

TEST(FitWindow, ActualSizeWhenEverythingFitsOtherwiseTheLargestZoomThatFits) {
    struct Case {
        const char* screen;
        QSize room;
        bool fitted;
        double zoom;
    };
    const Case cases[] = {
        {"1920 x 1080", QSize(1918, 1025), false, 1.0},
        {"just large enough", QSize(1370, 980), false, 1.0},
        {"one pixel too low", QSize(1370, 979), true, 899.0 / 900},
        {"1366 x 768", QSize(1364, 713), true, 633.0 / 900},
        {"narrow", QSize(900, 1025), true, 570.0 / 1040},
        {"tiny", QSize(400, 300), true, 0.25},
    };
    for (const Case& c : cases) {
        const WindowFit fit = FitWindow(kParts, c.room);
        EXPECT_EQ(fit.fitted, c.fitted) << c.screen;
        EXPECT_NEAR(fit.zoom, c.zoom, 1e-9) << c.screen;
        if (c.zoom > 0.25) {
            EXPECT_LE(fit.client.width(), c.room.width()) << c.screen;
            EXPECT_LE(fit.client.height(), c.room.height()) << c.screen;
        }
    }
    EXPECT_EQ(FitWindow(kParts, QSize(1918, 1025)).client, QSize(1370, 980));
    EXPECT_EQ(FitWindow(kParts, QSize(1364, 713)).client, QSize(731 + 330, 713));
}

TEST(FitWindow, APanelTallerThanTheFittedMapKeepsTheWindowInTheRoom) {
    const WindowParts tallPanel{QSize(0, 80), QSize(1040, 900), QSize(330, 700)};
    const WindowFit fit = FitWindow(tallPanel, QSize(1364, 713));
    EXPECT_TRUE(fit.fitted);
    EXPECT_EQ(fit.client.height(), 713);
    const WindowParts noPanel{QSize(0, 80), QSize(1040, 900), QSize()};
    EXPECT_EQ(FitWindow(noPanel, QSize(1918, 1025)).client, QSize(1040, 980));
}

TEST(PlaceInside, TheFrameStartsAtTheCornerOrIsMovedBackAndShrunkIntoTheArea) {
    const QRect area(0, 0, 1366, 740);
    EXPECT_EQ(PlaceInside(QSize(800, 600), kFrame, area, 17), QRect(18, 37, 800, 600));
    // Too high to start at the corner: the frame's bottom meets the area's.
    EXPECT_EQ(PlaceInside(QSize(1062, 713), kFrame, area, 17), QRect(18, 22, 1062, 713));
    // Larger than the area: shrunk to it.
    EXPECT_EQ(PlaceInside(QSize(2000, 2000), kFrame, area, 17), QRect(1, 20, 1364, 715));
    // A second screen to the right, with a panel at its top.
    EXPECT_EQ(PlaceInside(QSize(800, 600), kFrame, QRect(1366, 30, 1920, 1050), 17),
              QRect(1384, 67, 800, 600));
}

TEST(BroughtOnScreen, AWindowWhoseTitleBarCanBeReachedStaysElseItIsMovedInside) {
    const QList<QRect> screens{QRect(0, 0, 1366, 740), QRect(1366, 0, 1920, 1050)};
    struct Case {
        const char* where;
        QRect client;
        bool stays;
    };
    const Case cases[] = {
        {"on the first screen", QRect(100, 100, 800, 600), true},
        {"on the second screen", QRect(2000, 100, 800, 600), true},
        {"half off the right edge", QRect(3000, 100, 800, 600), true},
        {"right of every screen", QRect(4000, 100, 800, 600), false},
        {"above every screen", QRect(100, -700, 800, 600), false},
        {"title bar just off the top", QRect(100, -1, 800, 600), false},
        {"a sliver of title bar on a screen", QRect(-780, 100, 800, 600), false},
    };
    for (const Case& c : cases) {
        const QRect placed = BroughtOnScreen(c.client, kFrame, screens, 17);
        if (c.stays) {
            EXPECT_EQ(placed, c.client) << c.where;
        } else {
            EXPECT_EQ(placed, QRect(QPoint(18, 37), c.client.size())) << c.where;
        }
    }
}

// As a window left at 1680 x 980 on a large screen comes back on a laptop: no larger than
// the screen its title bar is on, and moved no further than it must to lie inside it. One
// that fits, or spans two screens it fits together, keeps its place and size.
TEST(BroughtOnScreen, AWindowLargerThanItsScreenIsShrunkToItAndMovedInside) {
    const struct {
        const char* where;
        QList<QRect> screens;
        QRect client;
        QRect placed;
    } cases[] = {
        {"left on a large screen", {kLaptop}, QRect(100, 50, 1680, 980), QRect(1, 20, 1364, 715)},
        {"below a panel at the top",
         {QRect(0, 28, 1366, 740)},
         QRect(100, 50, 1680, 980),
         QRect(1, 48, 1364, 715)},
        {"too high only", {kLaptop}, QRect(200, 100, 800, 900), QRect(200, 20, 800, 715)},
        {"just fitting", {kLaptop}, QRect(1, 20, 1364, 715), QRect(1, 20, 1364, 715)},
        {"too wide for the second screen", kTwoScreens, QRect(2000, 100, 1950, 600),
         QRect(1367, 100, 1918, 600)},
        {"spanning both screens", kTwoScreens, QRect(100, 50, 1680, 980),
         QRect(100, 50, 1680, 980)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BroughtOnScreen(c.client, kFrame, c.screens, 17), c.placed) << c.where;
    }
}

} // namespace
} // namespace wem::app
