// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CentrePictures.h"

#include "game/StartPosition.h"
#include "model/MapDefinition.h"
#include "report/CentreSummaries.h"
#include "view/Fonts.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

namespace wem::view {
namespace {

bool isInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

// The runs of rows that hold ink: one per printed text line.
int inkedLineCount(const QImage& image) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = isInk(image.pixel(x, y));
        }
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

class CentrePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR).has_value());
        ASSERT_FALSE(NewGame(game, WEM_DATA_DIR).has_value());
        picture.setFont(FontOrDefault(QStringLiteral("Arial"), 9));
    }

    Game game;
    MapSurface picture;
};

TEST_F(CentrePicturesTest, TheCountTableStartsEachItemAtAPrintZone) {
    ShowCentreCounts(picture, game, QSize(300, 150));
    const QImage& image = picture.image();
    EXPECT_EQ(image.size(), QSize(300, 150));
    EXPECT_EQ(inkedLineCount(image), 7);

    const double zone =
        kPrintZoneCharacters * QFontMetricsF(picture.font(), &image).averageCharWidth();
    const int firstRow = static_cast<int>(QFontMetricsF(picture.font(), &image).height() / 2);
    auto firstInkFrom = [&](int x) {
        for (; x < image.width(); ++x) {
            for (int y = 0; y < 2 * firstRow; ++y) {
                if (isInk(image.pixel(x, y))) {
                    return x;
                }
            }
        }
        return -1;
    };
    EXPECT_LE(firstInkFrom(0), 2) << "ENG";
    EXPECT_NEAR(firstInkFrom(static_cast<int>(zone) - 2), zone, 3) << "3";
    EXPECT_GE(firstInkFrom(static_cast<int>(2 * zone) - 2), static_cast<int>(2 * zone) - 1)
        << " 0, a blank before zero";
}

TEST_F(CentrePicturesTest, CountriesWithoutCentresAndUnitsAreLeftOut) {
    game.units.clear();
    for (Province& province : game.provinces) {
        if (province.owner != "ENG" && province.owner != "TUR") {
            province.owner = "";
        }
    }
    ShowCentreCounts(picture, game, QSize(300, 150));
    EXPECT_EQ(inkedLineCount(picture.image()), 2);
}

TEST_F(CentrePicturesTest, TheOwnershipListPrintsTheSummaryLinesAndWrapsInsideThePicture) {
    for (int width : {300, 120}) {
        ShowCentreOwnership(picture, game, QSize(width, 600));
        const TextWidth measure = [this](std::string_view text, bool) {
            return picture.textWidth(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        };
        int textLines = 0;
        for (const PrintedLine& line : centreOwnershipLines(game, picture.scaleWidth(), measure)) {
            textLines += !line.empty();
        }
        EXPECT_EQ(inkedLineCount(picture.image()), textLines) << width;
    }
}

} // namespace
} // namespace wem::view
