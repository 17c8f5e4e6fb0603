// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFile.h"
#include "game/SeasonControl.h"
#include "game/StartPosition.h"
#include "model/DecimalNumbers.h"
#include "model/ItemFormat.h"
#include "model/Lookups.h"
#include "model/NameFixes.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"

#include <cctype>

namespace wem {

namespace {

constexpr const char* kUnknown = "unknown";

// Which layout the file was written in. Files without a version record are read as 0.1,
// with the two-item province records of that time.
struct FileVersion {
    bool hasVersionRecord = true;
    double number = 0;
};

// The value of the number at the start of a text, 0 when it does not start with one.
double leadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') {
        ++start;
    }
    text.remove_prefix(start);
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' || text[0] == '-')) {
        return 0;
    }
    return ReadDouble(text.substr(0, FixedNumberLength(text))).value_or(0);
}

// Reads the version record, or starts again from the beginning when there is none.
FileVersion readVersion(ItemReader& reader, const std::string& contents) {
    const std::string first = reader.readText();
    if (first.compare(0, 3, "WEM") != 0) {
        reader = ItemReader(contents, reader.fileName());
        return FileVersion{false, 0.1};
    }
    return FileVersion{true, first.size() > 5 ? leadingNumber(first.substr(5)) : 0};
}

// A count record, refused when negative or beyond the table it fills.
int readCount(ItemReader& reader, int capacity, const char* what) {
    const int count = reader.readInteger();
    if (reader.failed()) {
        return 0;
    }
    if (count < 0) {
        reader.fail(std::string("negative number of ") + what);
        return 0;
    }
    if (count > capacity) {
        reader.fail(std::to_string(count) + " " + what + ", more than the " +
                    std::to_string(capacity) + " the game can hold");
        return 0;
    }
    return count;
}

constexpr int kNoLimit = 1 << 30;

// Reads the texts the situation keeps and notes the line of the first one that no game file
// can hold: a bare item may hold a double quote. Such a file is read, but its game cannot
// be saved as it is.
class KeptTexts {
public:
    explicit KeptTexts(ItemReader& reader) : m_reader(reader) {}

    std::string read() {
        std::string text = m_reader.readText();
        note(text);
        return text;
    }
    // A text just read by the caller, now known to be kept.
    void note(const std::string& text) {
        if (!m_line && !m_reader.failed() && !unstorableTextReason(text).empty()) {
            m_line = m_reader.line();
        }
    }
    std::optional<FileError> unwritable() const {
        if (!m_line) {
            return std::nullopt;
        }
        return FileError{m_reader.fileName(), *m_line,
                         "a text holds a double quote (\"), which a game file has no way to "
                         "keep, so the game cannot be saved as it is"};
    }

private:
    ItemReader& m_reader;
    std::optional<int> m_line;
};

void readSituation(ItemReader& reader, KeptTexts& kept, const FileVersion& version, Game& game) {
    game.title = version.number > 0.6 ? kept.read() : kDefaultTitle;
    game.season = kept.read();
    game.year = ReadYear(reader);
    game.stage = kept.read();
}

Unit readUnit(KeptTexts& kept, const FileVersion& version, const Game& game) {
    Unit unit;
    unit.country = kept.read();
    unit.type = kept.read();
    unit.location = kept.read();
    unit.status = kept.read();
    unit.dislodgedFrom = version.number > 0.5 ? kept.read() : "";
    unit.origin = version.number > 2.1 ? kept.read() : kUnknown;
    FixNames(game, unit.location);
    FixNames(game, unit.dislodgedFrom);
    FixNames(game, unit.origin);
    return unit;
}

void readUnits(ItemReader& reader, KeptTexts& kept, const FileVersion& version, Game& game) {
    const int count = readCount(reader, kMaxUnits, "units");
    game.units.resize(count);
    for (int u = 1; u <= count && !reader.failed(); ++u) {
        game.units[u] = readUnit(kept, version, game);
    }
}

// Returns the abbreviation of a location that is not on the map, "" when all were found.
std::string readProvinces(ItemReader& reader, KeptTexts& kept, const FileVersion& version,
                          Game& game) {
    const int count = readCount(reader, kNoLimit, "province records");
    for (int i = 1; i <= count && !reader.failed(); ++i) {
        std::string abbrev = reader.readText();
        const std::string owner = kept.read();
        const bool retreatOpen = version.hasVersionRecord ? reader.readBoolean() : true;
        const std::string ownerAtStart = version.number > 2.5 ? kept.read() : kUnknown;
        if (reader.failed()) {
            break;
        }
        FixNames(game, abbrev);
        const int p = FindProvince(game, abbrev);
        if (p == 0) {
            return abbrev;
        }
        game.provinces[p].owner = owner;
        game.provinces[p].retreatOpen = retreatOpen;
        game.provinces[p].ownerAtStart = ownerAtStart;
    }
    return "";
}

void readOrderLines(ItemReader& reader, KeptTexts& kept, Game& game) {
    game.orderList.clear();
    const int count = readCount(reader, kNoLimit, "order lines");
    for (int i = 1; i <= count && !reader.failed(); ++i) {
        std::string line = kept.read();
        FixNames(game, line);
        game.orderList.add(line);
    }
}

void readGameText(ItemReader& reader, KeptTexts& kept, Game& game) {
    if (reader.atEnd()) {
        game.gameText.clear();
        return;
    }
    const int count = readCount(reader, kMaxTextLines, "text lines");
    game.gameText.resize(count);
    for (int i = 1; i <= count && !reader.failed(); ++i) {
        game.gameText[i] = kept.read();
        FixNames(game, game.gameText[i]);
    }
}

void readPlayers(ItemReader& reader, KeptTexts& kept, Game& game) {
    if (reader.atEnd()) {
        for (Country& country : game.countries) {
            country.player = "";
        }
        return;
    }
    const int count = readCount(reader, kNoLimit, "country records");
    for (int i = 1; i <= count && !reader.failed(); ++i) {
        const std::string abbrev = reader.readText();
        const std::string player = reader.readText();
        const int c = FindCountry(game, abbrev);
        if (c != 0 && !reader.failed()) {
            kept.note(player);
            game.countries[c].player = player;
        }
    }
}

GameFileReadResult failure(FileError error) {
    return GameFileReadResult{GameFileReadResult::Outcome::Failed, std::move(error), std::nullopt};
}

// The file named a location that is not on the map: say so, then start afresh as New does.
GameFileReadResult replaceByNewGame(Game& game, const std::string& abbrev,
                                    const std::string& dataFolder, Questions& questions) {
    questions.tell("Unknown province: " + abbrev, Questions::Icon::Exclamation);
    if (auto error = NewGame(game, dataFolder)) {
        return failure(*error);
    }
    return GameFileReadResult{GameFileReadResult::Outcome::UnknownProvince, std::nullopt,
                              std::nullopt};
}

} // namespace

GameFileReadResult ReadGameFile(Game& game, const std::string& path, const std::string& dataFolder,
                                Questions& questions) {
    const auto contents = ReadTextFile(path);
    if (const auto* error = std::get_if<FileError>(&contents)) {
        return failure(*error);
    }
    return ReadGameFileContents(game, std::get<std::string>(contents), path, dataFolder, questions);
}

GameFileReadResult ReadGameFileContents(Game& game, const std::string& contents,
                                        const std::string& fileName, const std::string& dataFolder,
                                        Questions& questions) {
    const std::string text = DecodedText(contents);
    ItemReader reader(text, fileName);
    KeptTexts kept(reader);
    Game fresh = game;
    const FileVersion version = readVersion(reader, text);
    readSituation(reader, kept, version, fresh);
    readUnits(reader, kept, version, fresh);
    const std::string unknown = readProvinces(reader, kept, version, fresh);
    if (!unknown.empty()) {
        return replaceByNewGame(game, unknown, dataFolder, questions);
    }
    readOrderLines(reader, kept, fresh);
    readGameText(reader, kept, fresh);
    readPlayers(reader, kept, fresh);
    if (reader.failed()) {
        return failure(reader.error());
    }
    game = std::move(fresh);
    return GameFileReadResult{GameFileReadResult::Outcome::Read, std::nullopt, kept.unwritable()};
}

} // namespace wem
