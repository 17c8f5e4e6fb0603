// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "report/WebReport.h"

#include <iostream>

namespace wem::cli {

namespace {

ReportFormat formatNamed(const std::string& name) {
    if (name == "text") {
        return ReportFormat::Text;
    }
    if (name == "markdown") {
        return ReportFormat::Markdown;
    }
    if (name == "html") {
        return ReportFormat::Html;
    }
    throw InputError("unknown format \"" + name + "\"; the formats are text, markdown, html");
}

// wem-cli report IN [--format text|markdown|html]: the season report of IN's situation on
// stdout, byte for byte (CR LF line ends).
int runReport(const Invocation& invocation) {
    const ReportFormat format = formatNamed(invocation.value("--format", "text"));
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    const std::string report = SeasonReportIn(game, format);
    std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
    return kExitOk;
}

} // namespace

const Command kReportCommand = {
    .name = "report",
    .operands = "IN",
    .summary = "Prints the season report of IN on stdout (CRLF line ends).",
    .options = {{"--format", "text|markdown|html",
                 "the report as text (default), Markdown or HTML"}},
    .run = runReport,
};

} // namespace wem::cli
