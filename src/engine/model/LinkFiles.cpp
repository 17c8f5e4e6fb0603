// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinkFiles.h"

#include "model/DataFolder.h"
#include "model/Lookups.h"
#include "model/NameFixes.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"

#include <vector>

namespace wem {

namespace {

using LinkTable = std::array<LinkRow, kMaxProvinces + 1>;

// The text before the first comma (the whole text when it has none); the text keeps what
// follows that comma.
std::string takeField(std::string& text) {
    const std::size_t comma = text.find(',');
    std::string field = text.substr(0, comma);
    text = comma == std::string::npos ? "" : text.substr(comma + 1);
    return field;
}

std::optional<std::string> readLinkLine(const Game& game, std::string line, LinkTable& links) {
    FixNames(game, line);
    const std::string location = takeField(line);
    const int p = FindProvince(game, location);
    if (p == 0 && line.empty()) {
        return std::nullopt; // no neighbours to store
    }
    if (p == 0) {
        return "unknown location \"" + PrintableText(location) + "\"";
    }
    LinkRow& row = links[static_cast<std::size_t>(p)];
    std::size_t k = 0;
    while (!line.empty()) {
        if (k >= row.size()) {
            return "more than " + std::to_string(kMaxLinks) + " neighbours for \"" +
                   PrintableText(location) + "\"";
        }
        row[k] = FindProvince(game, takeField(line));
        ++k;
    }
    return std::nullopt;
}

std::optional<FileError> readLinkFile(const Game& game, const std::string& path, LinkTable& links) {
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    const std::vector<std::string> lines = SplitLines(std::get<std::string>(contents));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        if (auto reason = readLinkLine(game, lines[i], links)) {
            return FileError{path, static_cast<int>(i + 1), *reason};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FileError> LoadLinks(Game& game, const std::string& folder) {
    LinkTable armyLinks{};
    LinkTable fleetLinks{};
    if (auto error = readLinkFile(game, DataFilePath(folder, "conna.dat"), armyLinks)) {
        return error;
    }
    if (auto error = readLinkFile(game, DataFilePath(folder, "connf.dat"), fleetLinks)) {
        return error;
    }
    game.armyLinks = armyLinks;
    game.fleetLinks = fleetLinks;
    return std::nullopt;
}

} // namespace wem
