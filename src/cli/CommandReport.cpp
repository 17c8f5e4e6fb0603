#include "Commands.h"
#include "report/SeasonReport.h"

#include <iostream>

namespace wem::cli {

namespace {

// wem-cli report IN: the season report of IN's situation on stdout, byte for byte.
int runReport(const Invocation& invocation) {
    RequireArguments(invocation, 1, kReportCommand);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.arguments[0], invocation.dataFolder);
    const std::string report = SeasonReportText(game);
    std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
    std::cout.flush();
    if (!std::cout) {
        throw OutputError("the report could not be written to stdout");
    }
    return kExitOk;
}

} // namespace

const Command kReportCommand = {"report", "IN", runReport};

} // namespace wem::cli
