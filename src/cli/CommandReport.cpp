// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Console.h"
#include "StageLines.h"
#include "explain/ExplainSeason.h"
#include "report/JsonReport.h"
#include "report/WebReport.h"

namespace wem::cli {

namespace {

// The report's format; nothing for "json", which is no report text.
std::optional<ReportFormat> formatNamed(const std::string& name) {
    if (name == "text") {
        return ReportFormat::Text;
    }
    if (name == "markdown") {
        return ReportFormat::Markdown;
    }
    if (name == "html") {
        return ReportFormat::Html;
    }
    if (name == "json") {
        return std::nullopt;
    }
    throw InputError("unknown format \"" + name + "\"; the formats are text, markdown, html, json");
}

// wem-cli report IN [--format text|markdown|html|json] [--explain] [--rules wem|standard]:
// the season report of IN's situation on stdout, byte for byte (CR LF line ends); JSON
// always carries the explanation, Markdown and HTML with --explain.
int runReport(const Invocation& invocation) {
    const std::optional<ReportFormat> format = formatNamed(invocation.value("--format", "text"));
    if (invocation.has("--explain") && format == ReportFormat::Text) {
        throw InputError("--explain is for the markdown and html formats");
    }
    const Rules rules = RulesOption(invocation);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    std::optional<SeasonExplanation> explanation;
    if (!format || invocation.has("--explain")) {
        explanation = ExplainSeason(game, rules);
    }
    const std::string report =
        format ? SeasonReportIn(game, *format, explanation ? &*explanation : nullptr)
               : SeasonReportJson(game, explanation);
    PrintOut(report);
    return kExitOk;
}

} // namespace

const Command kReportCommand = {
    .name = "report",
    .operands = "IN",
    .summary = "Prints the season report of IN on stdout (CRLF line ends).",
    .options = {{"--format", "text|markdown|html|json",
                 "the report as text (default), Markdown, HTML or JSON data"},
                {"--explain", nullptr, "each order's explanation under its line (markdown, html)"},
                {"--rules", "wem|standard", "the rules tried first for the explanation"}},
    .run = runReport,
};

} // namespace wem::cli
