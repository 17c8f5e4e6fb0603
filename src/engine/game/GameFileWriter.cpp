// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFile.h"
#include "model/ItemFormat.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"

namespace wem {

namespace {

void writeSituation(const Game& game, ItemWriter& out) {
    out.writeText(kVersionText);
    out.endRecord();
    out.writeText(game.title);
    out.writeText(game.season);
    out.writeInteger(game.year);
    out.writeText(game.stage);
    out.endRecord();
}

void writeUnits(const Game& game, ItemWriter& out) {
    out.writeInteger(game.units.count());
    out.endRecord();
    for (const Unit& unit : game.units) {
        for (const std::string* field : {&unit.country, &unit.type, &unit.location, &unit.status,
                                         &unit.dislodgedFrom, &unit.origin}) {
            out.writeText(*field);
        }
        out.endRecord();
    }
}

void writeProvinces(const Game& game, ItemWriter& out) {
    out.writeInteger(game.provinces.count());
    out.endRecord();
    for (const Province& province : game.provinces) {
        out.writeText(province.abbrev);
        out.writeText(province.owner);
        out.writeBoolean(province.retreatOpen);
        out.writeText(province.ownerAtStart);
        out.endRecord();
    }
}

template <class Lines> void writeLines(const Lines& lines, int count, ItemWriter& out) {
    out.writeInteger(count);
    out.endRecord();
    for (const std::string& line : lines) {
        out.writeText(line);
        out.endRecord();
    }
}

void writePlayers(const Game& game, ItemWriter& out) {
    out.writeInteger(game.countries.count());
    out.endRecord();
    for (const Country& country : game.countries) {
        out.writeText(country.abbrev);
        out.writeText(country.player);
        out.endRecord();
    }
}

} // namespace

std::variant<std::string, FileError> GameFileContents(const Game& game,
                                                      const std::string& fileName) {
    ItemWriter out;
    writeSituation(game, out);
    writeUnits(game, out);
    writeProvinces(game, out);
    writeLines(game.orderList.lines(), game.orderList.count(), out);
    writeLines(game.gameText, game.gameText.count(), out);
    writePlayers(game, out);
    if (out.failed()) {
        return FileError{fileName, 0, "not saved: " + out.refusal()};
    }
    return TextForOlderReaders(out.contents());
}

std::optional<FileError> WriteGameFile(const Game& game, const std::string& path) {
    const auto contents = GameFileContents(game, path);
    if (const auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    return WriteFileAtomically(path, std::get<std::string>(contents));
}

} // namespace wem
