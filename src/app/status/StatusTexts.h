// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of the status bar: a place's name, and why a line, a click or a drop did not
// do what it might have been meant to do, or what a command took in.

#include "map/MapMode.h"

#include <QString>

namespace wem {
struct Game;
}

namespace wem::app {

// "Spain (north coast) — spa.n".
QString PlaceName(const Game& game, int record);

QString NotEnteredText(const QString& example);
// A panel shown again starts empty: `kind` is "retreat" or "adjustment".
QString LinesDroppedText(const QString& kind, int count);
// What Import (of a file) or Paste (of the clipboard's text) entered and skipped.
QString ImportedText(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped);
QString PastedText(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped);
// A left press that gave nothing in the mode, at the location `record` (0: none).
QString ClickMissedText(const Game& game, MapMode mode, int record);
// A fleet's destination on a coast: which coast, and that a click picks the nearer one.
QString FleetCoastText(const Game& game, int record);
// A destination click at `record` in the province of `unit` ("A(spa)"; "" when unknown).
QString NoDestinationText(const Game& game, const QString& unit, int record);
QString UnreachableText(const Game& game, const QString& unit, int record);
QString NoConvoyText(const QString& unit);
// An export wrote `what` ("the map") to the file at `path`.
QString ExportedText(const QString& what, const QString& path);
QString DropRefusedText(const Game& game, int unit, int record);
// An entered line the check marks, with the words the resolution would report.
QString MarkedLineText(const QString& line, const QString& verdict);
// Repair replaced a line, or found nothing to put in its place ("" for no line selected).
QString RepairedText(const QString& line, const QString& repaired);
QString NotRepairedText(const QString& line);

} // namespace wem::app
