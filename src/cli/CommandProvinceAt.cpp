// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Console.h"
#include "model/BmpHeader.h"
#include "model/DataFolder.h"
#include "model/OrderText.h"
#include "model/ProvinceAt.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"

#include <charconv>
#include <optional>
#include <variant>

namespace wem::cli {

namespace {

struct MapPixel {
    int x = 0;
    int y = 0;
};

struct MapSize {
    int width = 0;
    int height = 0;
};

MapSize bitmapSize(const std::string& dataFolder) {
    const auto header = ReadBmpHeader(DataFilePath(dataFolder, "map.bmp"));
    if (auto* error = std::get_if<FileError>(&header)) {
        throw InputError(error->message());
    }
    return {std::get<BmpHeader>(header).width, std::get<BmpHeader>(header).height};
}

// The index the window's hit test would use: none without provinces.png, and none (with a
// warning) when the picture is damaged or not of map.bmp's size.
std::optional<ProvinceIndex> usableIndex(const std::string& dataFolder, const Game& game) {
    if (!HasProvinceIndex(dataFolder)) {
        return std::nullopt;
    }
    auto index = LoadProvinceIndex(dataFolder, game);
    if (auto* error = std::get_if<FileError>(&index)) {
        PrintError("wem-cli: warning: " + error->message() +
                   "; the nearest label or unit point is used instead\n");
        return std::nullopt;
    }
    return std::get<ProvinceIndex>(std::move(index));
}

std::optional<int> wholeNumber(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

MapPixel readPixel(const std::string& line, std::size_t number, MapSize size) {
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::vector<std::string> pair = SplitWords(line);
    const std::optional<int> x = pair.size() == 2 ? wholeNumber(pair[0]) : std::nullopt;
    const std::optional<int> y = pair.size() == 2 ? wholeNumber(pair[1]) : std::nullopt;
    if (!x || !y) {
        throw InputError(where + "\"" + PrintableText(line) + "\" is not two whole numbers X Y");
    }
    if (*x < 0 || *y < 0 || *x >= size.width || *y >= size.height) {
        throw InputError(where + "pixel " + std::to_string(*x) + " " + std::to_string(*y) +
                         " lies outside the map (X 0 to " + std::to_string(size.width - 1) +
                         ", Y 0 to " + std::to_string(size.height - 1) + ")");
    }
    return {*x, *y};
}

// Every line is read and checked before anything is printed.
std::vector<MapPixel> readPixels(MapSize size) {
    const std::vector<std::string> lines = SplitLines(ReadInput(std::string(kStdio)));
    std::vector<MapPixel> pixels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        pixels.push_back(readPixel(lines[i], i + 1, size));
    }
    return pixels;
}

// --for: what the click is to pick, as the window's press awaits it.
ClickTarget targetOption(const Invocation& invocation) {
    const std::string target = invocation.value("--for", "any");
    if (target == "any") {
        return ClickTarget::AnyRecord;
    }
    if (target == "army") {
        return ClickTarget::ArmyDestination;
    }
    if (target == "fleet") {
        return ClickTarget::FleetDestination;
    }
    throw InputError("--for takes any, army or fleet");
}

// wem-cli province-at [--for any|army|fleet]: for each "X Y" line of stdin, the location
// the window's hit test gives for a click at the centre of map pixel (X, Y), one
// abbreviation a line.
int runProvinceAt(const Invocation& invocation) {
    const ClickTarget target = targetOption(invocation);
    const Game game = LoadMapWithBitmaps(invocation.dataFolder);
    const MapSize size = bitmapSize(invocation.dataFolder);
    const std::optional<ProvinceIndex> index = usableIndex(invocation.dataFolder, game);
    for (const MapPixel& pixel : readPixels(size)) {
        const float u = (static_cast<float>(pixel.x) + 0.5F) / static_cast<float>(size.width);
        const float v = (static_cast<float>(pixel.y) + 0.5F) / static_cast<float>(size.height);
        const int found = ProvinceAt(game, index ? &*index : nullptr, target, u, v);
        PrintOut(game.provinces[found].abbrev + '\n');
    }
    return kExitOk;
}

} // namespace

const Command kProvinceAtCommand = {
    .name = "province-at",
    .operands = "",
    .summary = "Prints the location a click gives, for each \"X Y\" map pixel on stdin.",
    .options =
        {
            {"--for", "any|army|fleet", "any location (default), or a move's destination"},
        },
    .run = runProvinceAt,
};

} // namespace wem::cli
