// SPDX-License-Identifier: GPL-3.0-or-later
// The map data readers: fixnames.dat, prov.dat, conna.dat, connf.dat and start.dat from one
// input cut at NUL bytes, loaded in start-up order, then New and Blank on what was read.
// A reader that refuses its file must leave its tables as they were; what is accepted must
// stay within the tables.

#include "FuzzSupport.h"
#include "game/StartPosition.h"
#include "model/Countries.h"
#include "model/LinkFiles.h"
#include "model/Lookups.h"
#include "model/NameFixes.h"
#include "model/ProvinceFile.h"

#include <filesystem>

namespace {

using wem::Game;

void checkLinks(const Game& game) {
    for (const auto* links : {&game.armyLinks, &game.fleetLinks}) {
        for (const wem::LinkRow& row : *links) {
            for (int entry : row) {
                WEM_FUZZ_CHECK(entry >= 0 && entry <= game.provinces.count());
            }
        }
    }
}

void checkPosition(const Game& game) {
    WEM_FUZZ_CHECK(game.units.count() >= 1 && game.units.count() <= wem::kMaxUnits);
    for (const wem::Unit& unit : game.units) {
        WEM_FUZZ_CHECK(wem::FindCountry(game, unit.country) != 0);
        WEM_FUZZ_CHECK(unit.type == "A" || unit.type == "F");
        WEM_FUZZ_CHECK(wem::FindProvince(game, unit.location) != 0);
    }
}

void loadStartPosition(Game& game) {
    const std::string before = wem::fuzz::situationOf(game);
    Game blank = game;
    const auto newError = wem::NewGame(game, wem::fuzz::scratchFolder());
    const auto blankError = wem::BlankGame(blank, wem::fuzz::scratchFolder());
    WEM_FUZZ_CHECK(newError.has_value() == blankError.has_value());
    if (newError) {
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(game) == before);
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(blank) == before);
        return;
    }
    checkPosition(game);
    WEM_FUZZ_CHECK(blank.units.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 5);
    const std::string fixnames =
        (std::filesystem::path(wem::fuzz::scratchFolder()) / "fixnames.dat").string();
    if (parts[0].empty()) {
        std::filesystem::remove(fixnames);
    } else {
        wem::fuzz::writeScratchFile("fixnames.dat", parts[0]);
    }
    wem::fuzz::writeScratchFile("prov.dat", parts[1]);
    wem::fuzz::writeScratchFile("conna.dat", parts[2]);
    wem::fuzz::writeScratchFile("connf.dat", parts[3]);
    wem::fuzz::writeScratchFile("start.dat", parts[4]);
    const std::string folder = wem::fuzz::scratchFolder();

    Game game;
    if (wem::LoadNameFixes(game, folder).error) {
        WEM_FUZZ_CHECK(game.nameFixes.empty());
    }
    for (const wem::NameFix& fix : game.nameFixes) {
        WEM_FUZZ_CHECK(fix.from.size() == 3 && fix.to.size() == 3);
    }
    wem::LoadCountries(game);
    if (wem::LoadProvinces(game, folder)) {
        WEM_FUZZ_CHECK(game.provinces.empty());
        return 0;
    }
    WEM_FUZZ_CHECK(game.provinces.count() >= 1);
    const auto linksBefore = std::make_pair(game.armyLinks, game.fleetLinks);
    if (wem::LoadLinks(game, folder)) {
        WEM_FUZZ_CHECK(std::make_pair(game.armyLinks, game.fleetLinks) == linksBefore);
        return 0;
    }
    checkLinks(game);
    loadStartPosition(game);
    return 0;
}
