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

// A block of the report: its heading line and the lines under it, as the text shows them.
struct ReportSection {
    std::string heading; // "ENGLAND; Ann", "ADJUSTMENTS", "SUPPLY CENTRES OWNED"
    std::vector<std::string> lines;
};

struct SeasonReport {
    std::string title;
    std::string seasonLine; // "Spring 1901"
    std::vector<ReportSection> sections;
};

// The report's parts in their order: the country blocks, then after an adjustment phase
// the adjustments and the centres owned.
SeasonReport BuildSeasonReport(const Game& game);

// The report's text, every line ending in CR LF: the title, the season line, and every
// section after an empty line.
std::string SeasonReportText(const Game& game);

// Writes the report to fileName, replacing the file (through a temporary file, so a
// failure leaves an old file as it was).
std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName);

} // namespace wem
