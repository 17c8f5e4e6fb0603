// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Console.h"
#include "model/MapCheck.h"
#include "model/MapCheckText.h"
#include "model/ProvinceIndex.h"

#include <variant>

namespace wem::cli {

namespace {

// Exit status when the map data was read and some check fails.
constexpr int kExitCheckFailed = 1;

// wem-cli map-check: the checks of the map pictures against the board data, for map makers:
// every province's hit share, then each problem one line and a summary line.
int runMapCheck(const Invocation& invocation) {
    const Game game = LoadMapWithBitmaps(invocation.dataFolder);
    auto index = LoadProvinceIndex(invocation.dataFolder, game);
    if (auto* error = std::get_if<FileError>(&index)) {
        throw InputError(error->message());
    }
    const MapCheckReport report = CheckMap(game, std::get<ProvinceIndex>(index));
    for (const HitShare& share : report.hitShares) {
        PrintOut(HitShareLine(game, share) + '\n');
    }
    for (const std::string& line : FailureLines(game, report)) {
        PrintOut(line + '\n');
    }
    PrintOut(SummaryLine(report) + '\n');
    return report.passes() ? kExitOk : kExitCheckFailed;
}

} // namespace

const Command kMapCheckCommand = {
    .name = "map-check",
    .operands = "",
    .summary = "Checks the map pictures against the map data (status 1: a check fails).",
    .run = runMapCheck,
};

} // namespace wem::cli
