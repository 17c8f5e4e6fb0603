// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Printing.h"

#include "model/TextFile.h"
#include "report/SeasonReport.h"
#include "view/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <variant>
#include <vector>

namespace wem::app {

namespace {

constexpr int kHeadingPoints = 8;
constexpr int kLargestReportPoints = 12;
constexpr int kSmallestReportPoints = 2;

int halfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFFu) == 0xFFFFFFu;
}

QFont printerFont(double points) {
    return view::FontOrDefault(QStringLiteral("Courier New"), points);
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

// The largest size from 12 points down to 2 at which the lines fit in the space.
QFont reportFont(std::size_t lineCount, double space, QPaintDevice* device) {
    int points = kLargestReportPoints;
    while (points > kSmallestReportPoints &&
           static_cast<double>(lineCount) * lineHeight(printerFont(points), device) > space) {
        --points;
    }
    return printerFont(points);
}

std::variant<std::vector<std::string>, std::string> writeReport(const Game& game,
                                                                const QString& reportFile) {
    const std::string path = reportFile.toStdString();
    if (auto error = WriteSeasonReport(game, path)) {
        return "The report was not written.\r" + error->message();
    }
    auto content = ReadTextFile(path);
    QFile::remove(reportFile);
    if (const auto* error = std::get_if<FileError>(&content)) {
        return "The report cannot be read back.\r" + error->message();
    }
    return SplitLines(std::get<std::string>(content));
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

std::optional<std::string> PrintPage(QPaintDevice& page, const QImage& map, const Game& game,
                                     const QString& reportFile) {
    auto report = writeReport(game, reportFile);
    if (const auto* reason = std::get_if<std::string>(&report)) {
        return *reason;
    }
    const auto& lines = std::get<std::vector<std::string>>(report);

    QPainter painter;
    if (!painter.begin(&page)) {
        return "The printer cannot start the page.";
    }
    const int pageWidth = page.width();
    const int pageHeight = page.height();
    const int x0 = halfUp(pageWidth / 10.0);
    int y = halfUp(pageHeight / 20.0);
    const int k = MapPixelSide(pageHeight, map.height());

    painter.setPen(Qt::black);
    painter.setFont(printerFont(kHeadingPoints));
    y = printLine(painter, x0, y, QString::fromLatin1(kVersionText));

    drawMapPicture(painter, map, QPoint(x0, y), k);
    y += map.height() * k;

    const double space = pageHeight - y - pageHeight / 20.0;
    painter.setFont(reportFont(lines.size(), space, &page));
    for (const std::string& line : lines) {
        y = printLine(painter, x0, y, QString::fromStdString(line));
    }
    painter.end();
    return std::nullopt;
}

void PrintCommand(QWidget* window, const QImage& map, const Game& game,
                  const QString& programFolder, Questions& questions) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!printer.isValid()) {
        questions.tell("No default printer set.", Questions::Icon::Exclamation);
        return;
    }
    const int copies = std::max(1, printer.copyCount());
    const QString outputFile = printer.outputFileName();
    printer.setCopyCount(1);
    const QString reportFile = QDir(programFolder).filePath(QStringLiteral("wem.tmp"));
    for (int copy = 1; copy <= copies; ++copy) {
        if (!outputFile.isEmpty()) {
            printer.setOutputFileName(copyFileName(outputFile, copy));
        }
        std::optional<std::string> failure;
        {
            BusyWindow busy(window);
            failure = PrintPage(printer, map, game, reportFile);
        }
        if (failure) {
            questions.tell(*failure, Questions::Icon::Critical);
            return;
        }
    }
}

} // namespace wem::app
