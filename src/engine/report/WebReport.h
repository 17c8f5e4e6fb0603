// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The season report for the web: the same words as the text report in Markdown or HTML,
// the title and the sections as headings and each section's lines as a list. Both are
// UTF-8; a byte of the game texts that is not, shows as the replacement character, as the
// window shows it.

#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <string_view>

namespace wem {

enum class ReportFormat { Text, Markdown, Html };

std::string SeasonReportMarkdown(const Game& game);

// A whole HTML5 document; every text is escaped.
std::string SeasonReportHtml(const Game& game);

// The report in the format; Text is SeasonReportText.
std::string SeasonReportIn(const Game& game, ReportFormat format);

// Writes the report in the format as WriteSeasonReport writes the text.
std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName,
                                           ReportFormat format);

// The text with every byte that is not part of a UTF-8 character, and every control
// character, replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

} // namespace wem
