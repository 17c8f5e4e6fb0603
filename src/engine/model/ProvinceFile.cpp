// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceFile.h"

#include "model/DataFolder.h"
#include "model/ItemFormat.h"
#include "model/NameFixes.h"
#include "model/TextFile.h"

namespace wem {

namespace {

Province readProvinceRecord(const Game& game, ItemReader& reader) {
    Province province;
    province.abbrev = reader.readText();
    province.home = reader.readText();
    province.supplyCentre = reader.readBoolean();
    province.x1 = reader.readSingle();
    province.y1 = reader.readSingle();
    province.x2 = reader.readSingle();
    province.y2 = reader.readSingle();
    province.name = reader.readText();
    FixNames(game, province.abbrev);
    return province;
}

} // namespace

std::optional<FileError> LoadProvinces(Game& game, const std::string& folder) {
    const std::string path = DataFilePath(folder, "prov.dat");
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    ItemReader reader(std::get<std::string>(std::move(contents)), path);
    decltype(game.provinces) provinces;
    do {
        const Province province = readProvinceRecord(game, reader);
        if (reader.failed()) {
            return reader.error();
        }
        if (!provinces.append(province)) {
            reader.fail("more than " + std::to_string(kMaxProvinces) + " locations");
            return reader.error();
        }
    } while (!reader.atEnd());
    game.provinces = std::move(provinces);
    return std::nullopt;
}

} // namespace wem
