// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinkFiles.h"

#include "model/DataFolder.h"
#include "model/Lookups.h"
#include "model/NameFixes.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace wem {

namespace {

using LinkTable = std::array<LinkRow, kMaxProvinces + 1>;

// The locations by their first letter, for the many lookups of a link file. The first
// location of a name is the one found, as FindProvince finds it.
class LocationIndex {
public:
    explicit LocationIndex(const Game& game) {
        for (int p = 1; p <= game.provinces.count(); ++p) {
            const std::string_view name = game.provinces[p].abbrev;
            m_byFirstLetter[firstLetter(name)].emplace_back(name, p);
        }
    }

    // The location's index from 1, or 0 when no location has the name.
    int find(std::string_view name) const {
        for (const auto& [known, p] : m_byFirstLetter[firstLetter(name)]) {
            if (known == name) {
                return p;
            }
        }
        return 0;
    }

private:
    static unsigned char firstLetter(std::string_view name) {
        return name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    }

    std::array<std::vector<std::pair<std::string_view, int>>, 256> m_byFirstLetter;
};

// The text before the first comma (the whole text when it has none); the text keeps what
// follows that comma.
std::string_view takeField(std::string_view& text) {
    const std::size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    return field;
}

std::optional<std::string> readLinkLine(const Game& game, const LocationIndex& index,
                                        std::string fixedLine, LinkTable& links) {
    FixNames(game, fixedLine);
    std::string_view line = fixedLine;
    const std::string_view location = takeField(line);
    const int p = index.find(location);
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
        row[k] = index.find(takeField(line));
        ++k;
    }
    return std::nullopt;
}

std::optional<FileError> readLinkFile(const Game& game, const LocationIndex& index,
                                      const std::string& path, LinkTable& links) {
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    const std::vector<std::string> lines = SplitLines(std::get<std::string>(contents));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        if (auto reason = readLinkLine(game, index, lines[i], links)) {
            return FileError{path, static_cast<int>(i + 1), *reason};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FileError> LoadLinks(Game& game, const std::string& folder) {
    LinkTable armyLinks{};
    LinkTable fleetLinks{};
    const LocationIndex index(game);
    if (auto error = readLinkFile(game, index, DataFilePath(folder, "conna.dat"), armyLinks)) {
        return error;
    }
    if (auto error = readLinkFile(game, index, DataFilePath(folder, "connf.dat"), fleetLinks)) {
        return error;
    }
    game.armyLinks = armyLinks;
    game.fleetLinks = fleetLinks;
    return std::nullopt;
}

} // namespace wem
