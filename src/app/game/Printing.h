// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Print: per copy, a page with the heading "WEM v5.5", the map picture as the main window
// shows it, each map pixel a square of k printer pixels (white left unprinted), and the
// season report below it in a fixed-pitch font shrunk until it fits the rest of the page,
// down to 6 points; a report too long for that goes on over further pages, each under the
// heading again, so every line is printed readable.

#include "game/Questions.h"
#include "model/Game.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace wem::app {

// half-up(pageHeight / 4 / mapHeight), at least 1: the map takes about a quarter of the
// page height.
int MapPixelSide(int pageHeight, int mapHeight);

// Paints every map pixel that is not white as a k x k square, the map's top-left corner at
// origin; white pixels leave the page as it is. Paints exactly what drawMapPixelByPixel
// paints, with one box for each run of equal colour in a column.
void drawMapPicture(QPainter& painter, const QImage& map, QPoint origin, int k);

// The same, one filled box per non-white pixel, column by column: the plain form of the
// rule, slow for a large map.
void drawMapPixelByPixel(QPainter& painter, const QImage& map, QPoint origin, int k);

// The pages one copy is printed on: a printer or PDF file, or pictures in tests.
class PrintedPages {
public:
    virtual ~PrintedPages() = default;
    virtual QPaintDevice& device() = 0;
    // Ends the page the painter is on and starts the next; false when none can be started.
    virtual bool nextPage(QPainter& painter) = 0;
};

// The pages of a printer or a PDF writer.
class DevicePages : public PrintedPages {
public:
    explicit DevicePages(QPagedPaintDevice& device) : m_device(device) {}
    QPaintDevice& device() override;
    bool nextPage(QPainter& painter) override;

private:
    QPagedPaintDevice& m_device;
};

// The report's font: Courier New, or its metric equivalent, or the system's fixed-pitch
// font when neither is installed.
QFont ReportFont(double points);

// Prints one copy: the heading, the map, then the report's lines (taken from memory, no
// file is written). The reason when a page cannot be started.
std::optional<std::string> PrintPage(PrintedPages& pages, const QImage& map,
                                     const std::vector<std::string>& reportLines);

// The printer dialog, answered by the user or, in tests, in the user's place.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // Sets up the printer; false when the user cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The printer dialog titled "WEM v5.5 Print", with the print-to-file option.
class PrintDialogChooser : public PrinterChooser {
public:
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};

// The Print command: the printer dialog, then PrintPage for each copy as a document of its
// own, with the window busy meanwhile.
void PrintCommand(QWidget* window, const QImage& map, const Game& game, Questions& questions,
                  PrinterChooser& chooser);

} // namespace wem::app
