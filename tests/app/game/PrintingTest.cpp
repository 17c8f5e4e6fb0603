// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Printing.h"

#include "report/SeasonReport.h"
#include "support/TempFolder.h"
#include "support/TestBoard.h"

#include <QFontMetricsF>
#include <QPageSize>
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

// Pages printed on pictures of 1700 x 2200 pixels, kept in order.
class ImagePages : public PrintedPages {
public:
    ImagePages() { m_page.fill(Qt::white); }
    QPaintDevice& device() override { return m_page; }
    bool nextPage(QPainter& painter) override {
        painter.end();
        m_done.push_back(m_page);
        m_page.fill(Qt::white);
        return painter.begin(&m_page);
    }
    std::vector<QImage> pages() const {
        std::vector<QImage> all = m_done;
        all.push_back(m_page);
        return all;
    }

private:
    QImage m_page{1700, 2200, QImage::Format_RGB32};
    std::vector<QImage> m_done;
};

std::vector<std::string> reportLines(const Game& game) {
    std::vector<std::string> lines;
    for (const ReportLine& line : SeasonReportLines(game)) {
        lines.push_back(line.text);
    }
    return lines;
}

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.centre("lon", "ENG", true, "ENG");
        board.game.title = "Test game";
        board.text("  ENG A(lon) hold  ");
    }

    std::vector<QImage> printOnImages(const QImage& map, const std::vector<std::string>& lines) {
        ImagePages pages;
        const auto failure = PrintPage(pages, map, lines);
        EXPECT_FALSE(failure.has_value()) << failure.value_or("");
        return pages.pages();
    }
    QImage printOnImage(const QImage& map) {
        const std::vector<QImage> pages = printOnImages(map, reportLines(board.game));
        EXPECT_EQ(pages.size(), 1u);
        return pages.front();
    }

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

// The rows of the page from `from` on where a band of dark pixels starts, left of `right`.
std::vector<int> bandStarts(const QImage& page, int from, int right) {
    std::vector<int> starts;
    bool inBand = false;
    for (int y = from; y < page.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < right && !dark; ++x) {
            dark = isDark(page.pixel(x, y));
        }
        if (dark && !inBand) {
            starts.push_back(y);
        }
        inBand = dark;
    }
    return starts;
}

// A report that does not fit at 6 points goes on over further pages at 6 points, each page
// under the heading, every line printed once and above the bottom margin.
TEST_F(PrintPageTest, AReportTooLongForSixPointsGoesOnOverFurtherPagesUnderTheHeading) {
    const std::vector<std::string> lines(400, "----");
    const QImage map = patchyMap(120, 80);
    const std::vector<QImage> pages = printOnImages(map, lines);
    ASSERT_GE(pages.size(), 2u);
    const QImage first = pages.front();
    const int pitch = static_cast<int>(std::lround(QFontMetricsF(ReportFont(6), &first).height()));
    const int top = 110;
    const int below =
        top + static_cast<int>(
                  std::lround(QFontMetricsF(ReportFont(8), &first).height())); // below the heading
    const int bottomMargin = 2200 - 110;
    std::size_t printed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const auto [headingTop, headingBottom] =
            darkRows(pages[p].copy(0, 0, 1700, below), 0, 1700);
        EXPECT_GE(headingTop, top) << "the heading line";
        const std::vector<int> starts = bandStarts(pages[p], p == 0 ? below + 80 * 7 : below, 1700);
        ASSERT_FALSE(starts.empty());
        for (std::size_t i = 1; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i] - starts[i - 1], pitch) << "every line at 6 points";
        }
        EXPECT_LT(starts.back() + pitch, bottomMargin + pitch / 2);
        printed += starts.size();
    }
    EXPECT_EQ(printed, lines.size());
}

std::string printedPdf(const TempFolder& folder, const std::vector<std::string>& lines) {
    const QString pdf = QString::fromStdString(folder.file("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    DevicePages pages(printer);
    const auto failure = PrintPage(pages, patchyMap(400, 300), lines);
    EXPECT_FALSE(failure.has_value()) << *failure;
    return folder.read("page.pdf");
}

int pageCount(const std::string& pdf) {
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(
        QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())).count(page));
}

TEST_F(PrintPageTest, APdfPrinterGetsOneDocumentOfOnePage) {
    TempFolder folder;
    const std::string bytes = printedPdf(folder, reportLines(board.game));
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(pageCount(bytes), 1);
    // The map goes into the document as boxes: an image would be stored compressed with
    // loss (JPEG) and no longer match the map pixel for pixel.
    EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);
}

// On A4, 150 lines below the map take two pages: they do not fit on the first at 6 points.
TEST_F(PrintPageTest, AReportOfOneHundredAndFiftyLinesTakesTwoA4Pages) {
    TempFolder folder;
    std::vector<std::string> lines;
    for (int n = 1; n <= 150; ++n) {
        lines.push_back("  ENG A(lon) hold  line " + std::to_string(n));
    }
    EXPECT_EQ(pageCount(printedPdf(folder, lines)), 2);
}

} // namespace
} // namespace wem::app
