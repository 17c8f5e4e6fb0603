// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The season report for the web: the same words as the text report in Markdown or HTML,
// the title and the sections as headings and each section's lines as a list. Both are
// UTF-8; a byte of the game texts that is not, shows as the replacement character, as the
// window shows it.

#include "explain/Explanation.h"
#include "model/FileError.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <string_view>

namespace wem {

enum class ReportFormat { Text, Markdown, Html };

// With an explanation, each line it explains is followed by its sentences, as a list
// nested under the line's item.
std::string SeasonReportMarkdown(const Game& game, const SeasonExplanation* explanation = nullptr);

// A whole HTML5 document; every text is escaped.
std::string SeasonReportHtml(const Game& game, const SeasonExplanation* explanation = nullptr);

// The report in the format; Text is SeasonReportText, which never carries sentences.
std::string SeasonReportIn(const Game& game, ReportFormat format,
                           const SeasonExplanation* explanation = nullptr);

// Writes the report in the format as WriteSeasonReport writes the text.
std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName,
                                           ReportFormat format,
                                           const SeasonExplanation* explanation = nullptr);

// The text with every byte that is not part of a UTF-8 character, and every control
// character, replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

} // namespace wem
