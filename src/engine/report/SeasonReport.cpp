// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SeasonReport.h"

#include "model/CentreCounts.h"
#include "model/OrderText.h"
#include "model/TextFile.h"

#include <string_view>

namespace wem {

namespace {

constexpr std::string_view kAdjustmentHeading = "ADJUSTMENTS";

// A line belongs to a country when its characters 3 to 5 are the abbreviation.
bool belongsTo(const std::string& line, const std::string& abbrev) {
    return line.size() >= 5 && line.compare(2, 3, abbrev) == 0;
}

std::string countryHeading(const Country& country) {
    std::string heading = upperCase(country.name);
    if (!country.player.empty()) {
        heading += "; " + country.player;
    }
    return heading;
}

// The first character, then the line from its sixth character on: the abbreviation goes.
std::string withoutCountry(const std::string& line) {
    return line.substr(0, 1) + line.substr(5);
}

void addCountryBlocks(const Game& game, int lines, SeasonReport& report) {
    for (const Country& country : game.countries) {
        ReportSection block{countryHeading(country), {}};
        for (int line = 1; line <= lines; ++line) {
            const std::string& text = game.gameText[line];
            if (belongsTo(text, country.abbrev)) {
                block.lines.push_back({withoutCountry(text), line});
            }
        }
        if (!block.lines.empty()) {
            report.sections.push_back(std::move(block));
        }
    }
}

std::string centresOwnedLine(const Game& game, const Country& country) {
    std::string line = "  " + country.name + ":-";
    for (const Province& province : game.provinces) {
        if (province.supplyCentre && province.owner == country.abbrev) {
            line += " " + province.abbrev;
        }
    }
    return line + " (" + std::to_string(countCentresOwnedBy(game, country.abbrev)) + ")";
}

void addAdjustments(const Game& game, int firstAdjustment, SeasonReport& report) {
    ReportSection adjustments{std::string(kAdjustmentHeading), {}};
    for (int line = firstAdjustment; line <= game.gameText.count(); ++line) {
        adjustments.lines.push_back({game.gameText[line], line});
    }
    report.sections.push_back(std::move(adjustments));
    ReportSection centres{"SUPPLY CENTRES OWNED", {}};
    for (const Country& country : game.countries) {
        centres.lines.push_back({centresOwnedLine(game, country), 0});
    }
    report.sections.push_back(std::move(centres));
}

} // namespace

int MovementLineCount(const Game& game) {
    for (int line = 1; line <= game.gameText.count(); ++line) {
        if (game.gameText[line] == kAdjustmentHeading) {
            return line - 1;
        }
    }
    return game.gameText.count();
}

SeasonReport BuildSeasonReport(const Game& game) {
    SeasonReport report{game.title, game.season + " " + std::to_string(game.year), {}};
    if (game.gameText.empty()) {
        return report;
    }
    const int movementLines = MovementLineCount(game);
    addCountryBlocks(game, movementLines, report);
    // The heading is line movementLines + 1; the section needs a line after it.
    const int firstAdjustment = movementLines + 2;
    if (firstAdjustment <= game.gameText.count()) {
        addAdjustments(game, firstAdjustment, report);
    }
    return report;
}

std::vector<ReportLine> SeasonReportLines(const Game& game) {
    const SeasonReport report = BuildSeasonReport(game);
    std::vector<ReportLine> lines{{report.title, 0}, {report.seasonLine, 0}};
    for (const ReportSection& section : report.sections) {
        lines.push_back({"", 0});
        lines.push_back({section.heading, 0});
        lines.insert(lines.end(), section.lines.begin(), section.lines.end());
    }
    return lines;
}

std::string SeasonReportText(const Game& game) {
    std::string text;
    for (const ReportLine& line : SeasonReportLines(game)) {
        text += line.text;
        text += "\r\n";
    }
    return text;
}

std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName) {
    return WriteFileAtomically(fileName, SeasonReportText(game));
}

} // namespace wem
