// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ToolbarIcons.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

const ToolbarIcon kIcons[] = {ToolbarIcon::Open, ToolbarIcon::Save, ToolbarIcon::ExportText,
                              ToolbarIcon::Undo, ToolbarIcon::Redo};

QImage drawn(ToolbarIcon which, int side, QIcon::Mode mode = QIcon::Normal) {
    return MakeToolbarIcon(which)
        .pixmap(QSize(side, side), mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return count;
}

// Whether every opaque pixel is a grey (the edges blend with what lies under them).
bool allGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 255 && (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))) {
                return false;
            }
        }
    }
    return true;
}

// Without an icon theme (as the tests run) the icons are drawn: at any size, filling a fair
// part of it, in colour, and grey for a disabled action.
TEST(ToolbarIcons, AreDrawnAtEverySizeInColourAndGreyWhenDisabled) {
    for (const ToolbarIcon which : kIcons) {
        for (const int side : {16, 24, 48}) {
            const QImage normal = drawn(which, side);
            ASSERT_EQ(normal.size(), QSize(side, side));
            EXPECT_GT(opaquePixels(normal), side * side / 6) << int(which) << " at " << side;
            EXPECT_FALSE(allGrey(normal)) << int(which);
            EXPECT_TRUE(allGrey(drawn(which, side, QIcon::Disabled))) << int(which);
        }
    }
}

} // namespace
} // namespace wem::app
