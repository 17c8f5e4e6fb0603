// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProvinceIndex.h"

#include "model/BmpHeader.h"
#include "model/DataFolder.h"
#include "model/Lookups.h"
#include "model/PngImage.h"
#include "platform/Platform.h"

#include <filesystem>
#include <optional>

namespace wem {

namespace {

std::string pixelName(const PngImage& image, std::size_t i) {
    const std::size_t width = static_cast<std::size_t>(image.width);
    return "pixel " + std::to_string(i % width) + "," + std::to_string(i / width);
}

// Why a pixel's value cannot be a record of the index, if it cannot.
std::optional<std::string> badValue(const Game& game, Colour value) {
    if (value > game.provinces.count()) {
        return "has the value " + std::to_string(value) + ", which names no record of prov.dat";
    }
    if (value != 0 && IsCoast(game.provinces[value].abbrev)) {
        return "names the coast " + game.provinces[value].abbrev + ", not a province";
    }
    return std::nullopt;
}

} // namespace

std::variant<ProvinceIndex, FileError> ReadProvinceIndex(const std::string& path,
                                                         const Game& game) {
    auto picture = ReadPngImage(path);
    if (auto* error = std::get_if<FileError>(&picture)) {
        return *error;
    }
    const PngImage& image = std::get<PngImage>(picture);
    ProvinceIndex index{image.width, image.height, {}};
    index.records.reserve(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (auto reason = badValue(game, image.pixels[i])) {
            return FileError{path, 0,
                             "the picture is damaged: " + pixelName(image, i) + " " + *reason};
        }
        index.records.push_back(image.pixels[i]);
    }
    return index;
}

bool HasProvinceIndex(const std::string& folder) {
    std::error_code ignored;
    return std::filesystem::exists(platform::PathFromUtf8(DataFilePath(folder, kProvinceIndexFile)),
                                   ignored);
}

std::variant<ProvinceIndex, FileError> LoadProvinceIndex(const std::string& folder,
                                                         const Game& game) {
    const std::string path = DataFilePath(folder, kProvinceIndexFile);
    auto index = ReadProvinceIndex(path, game);
    if (std::holds_alternative<FileError>(index)) {
        return index;
    }
    const auto bitmap = ReadBmpHeader(DataFilePath(folder, "map.bmp"));
    if (auto* error = std::get_if<FileError>(&bitmap)) {
        return *error;
    }
    const BmpHeader& size = std::get<BmpHeader>(bitmap);
    const ProvinceIndex& read = std::get<ProvinceIndex>(index);
    if (read.width != size.width || read.height != size.height) {
        return FileError{path, 0,
                         "the picture is " + std::to_string(read.width) + " x " +
                             std::to_string(read.height) + " pixels, map.bmp " +
                             std::to_string(size.width) + " x " + std::to_string(size.height)};
    }
    return index;
}

} // namespace wem
