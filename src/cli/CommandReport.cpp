#include "Commands.h"
#include "report/SeasonReport.h"

#include <iostream>

namespace wem::cli {

namespace {

// wem-cli report IN: the season report of IN's situation on stdout, byte for byte.
int runReport(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    const std::string report = SeasonReportText(game);
    std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
    return kExitOk;
}

} // namespace

const Command kReportCommand = {
    .name = "report",
    .operands = "IN",
    .summary = "Prints the season report of IN on stdout (CRLF line ends).",
    .run = runReport,
};

} // namespace wem::cli
