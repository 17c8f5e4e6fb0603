#pragma once

// The season report: the title, the season and year, one block per country built from the
// game text, and after an adjustment phase the adjustments and the supply centres owned.
// Printing, Copy text and Export text all use it.

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>

namespace wem {

// The report's text, every line ending in CR LF.
std::string SeasonReportText(const Game& game);

// Writes the report to fileName, replacing the file (through a temporary file, so a
// failure leaves an old file as it was).
std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName);

} // namespace wem
