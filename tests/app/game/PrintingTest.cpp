// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Printing.h"

#include "support/TempFolder.h"
#include "support/TestBoard.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

using test::TempFolder;
using test::TestBoard;

constexpr QRgb kWhite = 0xFFFFFFFF;

// Patches of colour, single pixels, pure white and nearly white pixels.
QImage patchyMap(int width, int height) {
    QImage map(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    const QRgb palette[] = {kWhite,     kWhite,     0xFFFEFFFF, 0xFF000000,
                            0xFFC80000, 0xFF00AA44, 0xFF3355FF};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool patch = (x / 4 + y / 3) % 3 == 0;
            map.setPixel(x, y, patch ? palette[4] : palette[random.bounded(7)]);
        }
    }
    return map;
}

bool isDark(QRgb pixel) {
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

// The first and last rows at or below `from` that hold a dark pixel left of `right`.
std::pair<int, int> darkRows(const QImage& page, int from, int right) {
    int first = -1;
    int last = -1;
    for (int y = from; y < page.height(); ++y) {
        for (int x = 0; x < right; ++x) {
            if (isDark(page.pixel(x, y))) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

TEST(PrintingTest, MapPixelSideGivesTheMapAQuarterOfThePage) {
    EXPECT_EQ(MapPixelSide(2200, 80), 7);  // 6.875 rounds up
    EXPECT_EQ(MapPixelSide(2200, 200), 3); // 2.75
    EXPECT_EQ(MapPixelSide(1000, 600), 1); // a tall map keeps its own height
    EXPECT_EQ(MapPixelSide(1000, 2000), 1);
}

TEST(PrintingTest, TheMapPictureEqualsThePixelByPixelRuleForEverySquareSize) {
    const QImage map = patchyMap(101, 67);
    for (int k : {1, 2, 3, 4, 5, 6, 7, 11}) {
        QImage fast(1200, 800, QImage::Format_RGB32);
        fast.fill(QColor(10, 200, 30)); // shows which page pixels were left alone
        QImage reference = fast;
        {
            QPainter painter(&fast);
            drawMapPicture(painter, map, QPoint(11, 6), k);
        }
        {
            QPainter painter(&reference);
            drawMapPixelByPixel(painter, map, QPoint(11, 6), k);
        }
        EXPECT_EQ(fast, reference) << "k = " << k;
    }
}

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.centre("lon", "ENG", true, "ENG");
        board.game.title = "Test game";
        board.text("  ENG A(lon) hold  ");
    }

    QImage printOnImage(const QImage& map) {
        QImage page(1700, 2200, QImage::Format_RGB32);
        page.fill(Qt::white);
        const auto failure = PrintPage(page, map, board.game, reportFile());
        EXPECT_FALSE(failure.has_value()) << failure.value_or("");
        return page;
    }

    QString reportFile() const { return QString::fromStdString(folder.file("wem.tmp")); }

    TempFolder folder;
    TestBoard board;
};

TEST_F(PrintPageTest, HeadingMapSquaresAndReportLieWhereThePageRulesPutThem) {
    const QImage map = patchyMap(120, 80);
    const QImage page = printOnImage(map);
    const int x0 = 170;  // a tenth of the width
    const int top = 110; // a twentieth of the height
    const int k = 7;

    // The map's top row is the first row whose squares show the map's first row.
    int mapTop = -1;
    for (int y = top; y < top + 60 && mapTop < 0; ++y) {
        bool matches = true;
        for (int i = 0; i < map.width() && matches; i += 3) {
            const QRgb expected =
                (map.pixel(i, 0) & 0xFFFFFF) == 0xFFFFFF ? kWhite : map.pixel(i, 0);
            matches = page.pixel(x0 + i * k, y) == expected;
        }
        mapTop = matches ? y : -1;
    }
    ASSERT_GT(mapTop, top);
    const auto [headingTop, headingBottom] =
        darkRows(page.copy(0, 0, page.width(), mapTop), 0, x0 + 200);
    EXPECT_GE(headingTop, top);
    EXPECT_LT(headingBottom, mapTop);
    for (int j = 0; j < map.height(); j += 7) {
        for (int i = 0; i < map.width(); i += 5) {
            const QRgb expected =
                (map.pixel(i, j) & 0xFFFFFF) == 0xFFFFFF ? kWhite : map.pixel(i, j);
            ASSERT_EQ(page.pixel(x0 + i * k + k / 2, mapTop + j * k + k / 2), expected)
                << "map pixel " << i << ", " << j;
        }
    }
    EXPECT_EQ(page.pixel(x0 - 1, mapTop), kWhite);
    EXPECT_EQ(page.pixel(x0 + map.width() * k, mapTop), kWhite);

    const int mapBottom = mapTop + map.height() * k;
    const auto [reportTop, reportBottom] = darkRows(page, mapBottom, page.width());
    EXPECT_GE(reportTop, mapBottom);
    EXPECT_GT(reportBottom, reportTop);
    EXPECT_FALSE(QFile::exists(reportFile()));
}

TEST_F(PrintPageTest, ALongReportIsShrunkToTheLargestSizeThatFitsAboveTheBottomMargin) {
    for (int n = 0; n < 90; ++n) {
        board.text("  ENG A(lon) hold  ");
    }
    const QImage map = patchyMap(120, 80);
    const QImage page = printOnImage(map);
    const int mapBottom = 110 + 20 + 80 * 7;
    const auto [reportTop, reportBottom] = darkRows(page, mapBottom, page.width());
    EXPECT_GT(reportTop, 0);
    // The size is chosen by the unrounded line height, each printed line advances by the
    // rounded one: the 95 lines may pass the bottom margin by half a pixel each.
    const int bottomMargin = page.height() - page.height() / 20;
    EXPECT_LE(reportBottom, bottomMargin + 95 / 2);
    EXPECT_GT(reportBottom, page.height() * 85 / 100); // not smaller than it needs to be
}

TEST_F(PrintPageTest, ReportThatCannotBeWrittenPrintsNothing) {
    QImage page(400, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QImage blank = page;
    const auto failure = PrintPage(page, patchyMap(20, 20), board.game,
                                   QString::fromStdString(folder.file("missing/wem.tmp")));
    EXPECT_TRUE(failure.has_value());
    EXPECT_EQ(page, blank);
}

TEST_F(PrintPageTest, APdfPrinterGetsOneDocumentOfOnePage) {
    const QString pdf = QString::fromStdString(folder.file("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    const auto failure = PrintPage(printer, patchyMap(400, 300), board.game, reportFile());

    ASSERT_FALSE(failure.has_value()) << *failure;
    const std::string bytes = folder.read("page.pdf");
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page),
              1);
    // The map goes into the document as boxes: an image would be stored compressed with
    // loss (JPEG) and no longer match the map pixel for pixel.
    EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);
    EXPECT_FALSE(QFile::exists(reportFile()));
}

} // namespace
} // namespace wem::app
