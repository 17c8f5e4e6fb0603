#include "Commands.h"
#include "report/WebReport.h"

#include <iostream>

namespace wem::cli {

namespace {

struct ReportRequest {
    std::string in;
    ReportFormat format = ReportFormat::Text;
};

[[noreturn]] void badUsage() {
    throw InputError(std::string("usage: wem-cli [--data DIR] report ") + kReportCommand.usage);
}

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

ReportRequest parseRequest(const std::vector<std::string>& words) {
    ReportRequest request;
    std::vector<std::string> files;
    bool formatGiven = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--format") {
            if (formatGiven || i + 1 >= words.size()) {
                badUsage();
            }
            request.format = formatNamed(words[++i]);
            formatGiven = true;
        } else {
            files.push_back(words[i]);
        }
    }
    if (files.size() != 1) {
        badUsage();
    }
    request.in = files[0];
    return request;
}

// wem-cli report IN [--format text|markdown|html]: the season report of IN's situation on
// stdout, byte for byte (CR LF line ends).
int runReport(const Invocation& invocation) {
    const ReportRequest request = parseRequest(invocation.arguments);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, request.in, invocation.dataFolder);
    const std::string report = SeasonReportIn(game, request.format);
    std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
    std::cout.flush();
    if (!std::cout) {
        throw OutputError("the report could not be written to stdout");
    }
    return kExitOk;
}

} // namespace

const Command kReportCommand = {"report", "IN [--format text|markdown|html]", runReport};

} // namespace wem::cli
