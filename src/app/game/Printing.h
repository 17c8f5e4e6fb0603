// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Print: one page per copy with the heading "WEM v5.5", the map picture as the main window
// shows it, each map pixel a square of k printer pixels (white left unprinted), and the
// season report below it in a fixed-pitch font shrunk until it fits the rest of the page.

#include "game/Questions.h"
#include "model/Game.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

class QPainter;
class QPaintDevice;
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

// Prints one copy on the page device: the heading, the map, then the report, which goes
// through reportFile (deleted afterwards). The reason when the report cannot be written or
// the page cannot be started; nothing is printed then.
std::optional<std::string> PrintPage(QPaintDevice& page, const QImage& map, const Game& game,
                                     const QString& reportFile);

// The Print command: the printer dialog, then PrintPage for each copy as a document of its
// own, with the window busy meanwhile. The report goes through wem.tmp in programFolder.
void PrintCommand(QWidget* window, const QImage& map, const Game& game,
                  const QString& programFolder, Questions& questions);

} // namespace wem::app
