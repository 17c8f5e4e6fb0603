// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Printing.h"

#include "report/SeasonReport.h"
#include "view/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace wem::app {

namespace {

constexpr int kHeadingPoints = 8;
constexpr int kLargestReportPoints = 12;
constexpr int kSmallestReportPoints = 6;

int halfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFFu) == 0xFFFFFFu;
}

double lineHeight(const QFont& font, QPaintDevice* device) {
    return QFontMetricsF(font, device).height();
}

// Prints text with its top-left corner at (x, y) and returns the next line's y.
int printLine(QPainter& painter, int x, int y, const QString& text) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    return y + static_cast<int>(std::lround(metrics.height()));
}

// The largest size from 12 points down to 6 at which the lines fit in the space.
QFont reportFont(std::size_t lineCount, double space, QPaintDevice* device) {
    int points = kLargestReportPoints;
    while (points > kSmallestReportPoints &&
           static_cast<double>(lineCount) * lineHeight(ReportFont(points), device) > space) {
        --points;
    }
    return ReportFont(points);
}

// How many lines of the height the space holds; a page after the first takes one at
// least, so that every page moves the report on.
std::size_t linesFitting(double space, double height, std::size_t least) {
    return std::max(least, static_cast<std::size_t>(std::max(0.0, std::floor(space / height))));
}

// The margins in printer pixels: a tenth of the width on the left, a twentieth of the
// height at the top and at the bottom.
struct PageFrame {
    explicit PageFrame(const QPaintDevice& page)
        : left(halfUp(page.width() / 10.0)), top(halfUp(page.height() / 20.0)),
          bottom(page.height() - page.height() / 20.0) {}
    int left;
    int top;
    double bottom;
};

// Prints the heading line at the top of a page and returns the y below it.
int printHeading(QPainter& painter, const PageFrame& frame) {
    painter.setFont(ReportFont(kHeadingPoints));
    return printLine(painter, frame.left, frame.top, QString::fromLatin1(kVersionText));
}

std::vector<std::string> reportTexts(const Game& game) {
    std::vector<std::string> texts;
    for (const ReportLine& line : SeasonReportLines(game)) {
        texts.push_back(line.text);
    }
    return texts;
}

// The window shows the busy pointer and takes no input while a page is printed.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window) : m_window(window) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_window != nullptr) {
            m_window->setEnabled(false);
        }
    }
    ~BusyWindow() {
        if (m_window != nullptr) {
            m_window->setEnabled(true);
        }
        QApplication::restoreOverrideCursor();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    QWidget* m_window;
};

// A printer prints each copy as a job of its own; a file would be overwritten by the next
// copy, so copies after the first go to "name-2.pdf", "name-3.pdf"...
QString copyFileName(const QString& fileName, int copy) {
    if (copy == 1) {
        return fileName;
    }
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return QDir(info.path())
        .filePath(info.completeBaseName() + QLatin1Char('-') + QString::number(copy) + suffix);
}

} // namespace

int MapPixelSide(int pageHeight, int mapHeight) {
    if (mapHeight <= 0) {
        return 1;
    }
    return std::max(1, halfUp(pageHeight * 0.25 / mapHeight));
}

// Each column's runs of one colour become one box each, drawn together colour by colour:
// the page gets boxes (exact on every device, where an image may be resampled or
// compressed lossily), far fewer of them than pixels, and few colour changes.
void drawMapPicture(QPainter& painter, const QImage& map, QPoint origin, int k) {
    const QImage pixels = map.convertToFormat(QImage::Format_RGB32);
    const int height = pixels.height();
    std::unordered_map<QRgb, QList<QRect>> boxesByColour;
    std::vector<QRgb> column(static_cast<std::size_t>(height));
    for (int i = 0; i < pixels.width(); ++i) {
        for (int j = 0; j < height; ++j) {
            column[static_cast<std::size_t>(j)] =
                reinterpret_cast<const QRgb*>(pixels.constScanLine(j))[i] & 0xFFFFFFu;
        }
        for (int j = 0; j < height;) {
            const QRgb c = column[static_cast<std::size_t>(j)];
            int end = j + 1;
            while (end < height && column[static_cast<std::size_t>(end)] == c) {
                ++end;
            }
            if (!isWhite(c)) {
                boxesByColour[c].append(
                    QRect(origin.x() + i * k, origin.y() + j * k, k, (end - j) * k));
            }
            j = end;
        }
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [colour, boxes] : boxesByColour) {
        painter.setBrush(QColor(colour));
        painter.drawRects(boxes);
    }
    painter.restore();
}

void drawMapPixelByPixel(QPainter& painter, const QImage& map, QPoint origin, int k) {
    for (int i = 0; i < map.width(); ++i) {
        for (int j = 0; j < map.height(); ++j) {
            const QRgb c = map.pixel(i, j);
            if (!isWhite(c)) {
                painter.fillRect(QRect(origin.x() + i * k, origin.y() + j * k, k, k), QColor(c));
            }
        }
    }
}

QPaintDevice& DevicePages::device() {
    return m_device;
}

bool DevicePages::nextPage(QPainter&) {
    return m_device.newPage();
}

QFont ReportFont(double points) {
    return view::FontOrDefault(QStringLiteral("Courier New"), points, QFontDatabase::FixedFont);
}

std::optional<std::string> PrintPage(PrintedPages& pages, const QImage& map,
                                     const std::vector<std::string>& reportLines) {
    QPaintDevice& page = pages.device();
    QPainter painter;
    if (!painter.begin(&page)) {
        return "The printer cannot start the page.";
    }
    const PageFrame frame(page);
    painter.setPen(Qt::black);
    int y = printHeading(painter, frame);
    const int k = MapPixelSide(page.height(), map.height());
    drawMapPicture(painter, map, QPoint(frame.left, y), k);
    y += map.height() * k;

    const QFont font = reportFont(reportLines.size(), frame.bottom - y, &page);
    const double height = lineHeight(font, &page);
    const bool fits = static_cast<double>(reportLines.size()) * height <= frame.bottom - y;
    std::size_t room = fits ? reportLines.size() : linesFitting(frame.bottom - y, height, 0);
    std::size_t onPage = 0;
    painter.setFont(font);
    for (const std::string& line : reportLines) {
        if (onPage == room) {
            if (!pages.nextPage(painter)) {
                return "The printer cannot start another page.";
            }
            y = printHeading(painter, frame);
            painter.setFont(font);
            room = linesFitting(frame.bottom - y, height, 1);
            onPage = 0;
        }
        y = printLine(painter, frame.left, y, QString::fromStdString(line));
        ++onPage;
    }
    painter.end();
    return std::nullopt;
}

bool PrintDialogChooser::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

void PrintCommand(QWidget* window, const QImage& map, const Game& game, Questions& questions,
                  PrinterChooser& chooser) {
    QPrinter printer(QPrinter::HighResolution);
    if (!chooser.choosePrinter(window, printer)) {
        return;
    }
    if (!printer.isValid()) {
        questions.tell("No default printer set.", Questions::Icon::Exclamation);
        return;
    }
    const int copies = std::max(1, printer.copyCount());
    const QString outputFile = printer.outputFileName();
    printer.setCopyCount(1);
    const std::vector<std::string> lines = reportTexts(game);
    for (int copy = 1; copy <= copies; ++copy) {
        if (!outputFile.isEmpty()) {
            printer.setOutputFileName(copyFileName(outputFile, copy));
        }
        std::optional<std::string> failure;
        {
            BusyWindow busy(window);
            DevicePages pages(printer);
            failure = PrintPage(pages, map, lines);
        }
        if (failure) {
            questions.tell(*failure, Questions::Icon::Critical);
            return;
        }
    }
}

} // namespace wem::app
