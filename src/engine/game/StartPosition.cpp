// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StartPosition.h"

#include "game/SeasonControl.h"
#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/Lookups.h"
#include "model/NameFixes.h"
#include "model/TextFile.h"
#include "orders/UpdateCentreOwners.h"

namespace wem {

namespace {

Unit readStartUnit(const Game& game, ItemReader& reader) {
    Unit unit;
    unit.country = reader.readText();
    unit.type = reader.readText();
    unit.location = reader.readText();
    FixNames(game, unit.location);
    if (reader.failed()) {
        return unit;
    }
    if (FindCountry(game, unit.country) == 0) {
        reader.fail("unknown country \"" + unit.country + "\"");
    } else if (unit.type != "A" && unit.type != "F") {
        reader.fail("unit type \"" + unit.type + "\" is neither \"A\" nor \"F\"");
    } else if (FindProvince(game, unit.location) == 0) {
        reader.fail("unknown location \"" + unit.location + "\"");
    }
    return unit;
}

// The situation both commands share: a fresh season of moves with nothing written yet.
void resetSituation(Game& game, const StartPosition& start) {
    game.title = kDefaultTitle;
    game.season = start.season;
    game.year = start.year;
    game.stage = "moves";
    game.units.clear();
    game.gameText.clear();
    game.orderList.clear();
    game.retreatList.clear();
    game.adjustmentList.clear();
    for (Country& country : game.countries) {
        country.player = "";
    }
}

} // namespace

std::variant<StartPosition, FileError> ReadStartFile(const Game& game, const std::string& folder) {
    const std::string path = DataFilePath(folder, "start.dat");
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    ItemReader reader(std::get<std::string>(std::move(contents)), path);
    StartPosition start;
    start.season = reader.readText();
    start.year = ReadYear(reader);
    do {
        const Unit unit = readStartUnit(game, reader);
        if (!reader.failed() && static_cast<int>(start.units.size()) == kMaxUnits) {
            reader.fail("more than " + std::to_string(kMaxUnits) + " units");
        }
        if (reader.failed()) {
            return reader.error();
        }
        start.units.push_back(unit);
    } while (!reader.atEnd());
    return start;
}

std::optional<FileError> NewGame(Game& game, const std::string& folder) {
    auto start = ReadStartFile(game, folder);
    if (auto* error = std::get_if<FileError>(&start)) {
        return *error;
    }
    const StartPosition& position = std::get<StartPosition>(start);
    resetSituation(game, position);
    for (const Unit& unit : position.units) {
        game.units.append(unit);
    }
    for (Province& province : game.provinces) {
        province.owner = "";
        province.retreatOpen = true;
    }
    UpdateCentreOwners(game);
    return std::nullopt;
}

std::optional<FileError> BlankGame(Game& game, const std::string& folder) {
    auto start = ReadStartFile(game, folder);
    if (auto* error = std::get_if<FileError>(&start)) {
        return *error;
    }
    resetSituation(game, std::get<StartPosition>(start));
    for (Province& province : game.provinces) {
        province.owner = province.home;
        province.retreatOpen = true;
    }
    return std::nullopt;
}

} // namespace wem
