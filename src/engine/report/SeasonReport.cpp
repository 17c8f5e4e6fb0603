#include "report/SeasonReport.h"

#include "model/CentreCounts.h"
#include "model/OrderText.h"
#include "model/TextFile.h"

#include <string_view>

namespace wem {

namespace {

constexpr std::string_view kAdjustmentHeading = "ADJUSTMENTS";

class ReportWriter {
public:
    void line(std::string_view text, int gameTextLine = 0) {
        m_lines.push_back({std::string(text), gameTextLine});
    }
    std::vector<ReportLine> take() { return std::move(m_lines); }

private:
    std::vector<ReportLine> m_lines;
};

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

void writeCountryBlocks(const Game& game, int lines, ReportWriter& report) {
    for (const Country& country : game.countries) {
        bool headed = false;
        for (int line = 1; line <= lines; ++line) {
            const std::string& text = game.gameText[line];
            if (!belongsTo(text, country.abbrev)) {
                continue;
            }
            if (!headed) {
                report.line("");
                report.line(countryHeading(country));
                headed = true;
            }
            report.line(withoutCountry(text), line);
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

void writeAdjustments(const Game& game, int firstAdjustment, ReportWriter& report) {
    report.line("");
    report.line(kAdjustmentHeading);
    for (int line = firstAdjustment; line <= game.gameText.count(); ++line) {
        report.line(game.gameText[line], line);
    }
    report.line("");
    report.line("SUPPLY CENTRES OWNED");
    for (const Country& country : game.countries) {
        report.line(centresOwnedLine(game, country));
    }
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

std::vector<ReportLine> SeasonReportLines(const Game& game) {
    ReportWriter report;
    report.line(game.title);
    report.line(game.season + " " + std::to_string(game.year));
    if (game.gameText.empty()) {
        return report.take();
    }
    const int movementLines = MovementLineCount(game);
    writeCountryBlocks(game, movementLines, report);
    // The heading is line movementLines + 1; the section needs a line after it.
    const int firstAdjustment = movementLines + 2;
    if (firstAdjustment <= game.gameText.count()) {
        writeAdjustments(game, firstAdjustment, report);
    }
    return report.take();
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
