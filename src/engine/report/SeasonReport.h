// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The season report: the title, the season and year, one block per country built from the
// game text, and after an adjustment phase the adjustments and the supply centres owned.
// Printing, Copy text and Export text all use it.

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <vector>

namespace wem {

// One line of the report and the game-text line it shows (1 up), 0 for the title, the
// season, headings, empty lines and the centre list.
struct ReportLine {
    std::string text;
    int gameTextLine = 0;
};

// A block of the report: its heading line and the lines under it, as the text shows them.
struct ReportSection {
    std::string heading; // "ENGLAND; Ann", "ADJUSTMENTS", "SUPPLY CENTRES OWNED"
    std::vector<ReportLine> lines;
};

struct SeasonReport {
    std::string title;
    std::string seasonLine; // "Spring 1901"
    std::vector<ReportSection> sections;
};

// The report's parts in their order: the country blocks, then after an adjustment phase
// the adjustments and the centres owned.
SeasonReport BuildSeasonReport(const Game& game);

// The report's lines as the text shows them: the title, the season line, and every
// section after an empty line.
std::vector<ReportLine> SeasonReportLines(const Game& game);

// The report's text: the lines of SeasonReportLines, every one ending in CR LF.
std::string SeasonReportText(const Game& game);

// The game-text lines before the first line that is exactly "ADJUSTMENTS" (all of them
// when there is none): the movement lines with their retreat outcomes.
int MovementLineCount(const Game& game);

// Writes the report to fileName, replacing the file (through a temporary file, so a
// failure leaves an old file as it was).
std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName);

} // namespace wem
