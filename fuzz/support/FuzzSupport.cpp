// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "game/GameFile.h"
#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"
#include "support/TempFolder.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace wem::fuzz {

namespace {

void appendField(std::string& text, const std::string& field) {
    text += field;
    text += '\x1f';
}

} // namespace

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < count) {
        const std::size_t end = input.find('\0', start);
        if (end == std::string::npos) {
            break;
        }
        parts.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(input.substr(start));
    parts.resize(count);
    return parts;
}

const std::string& scratchFolder() {
    static const test::TempFolder folder;
    static const std::string path = folder.path();
    return path;
}

std::string writeScratchFile(const std::string& name, const std::string& contents) {
    const std::string path = (std::filesystem::path(scratchFolder()) / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    WEM_FUZZ_CHECK(out.good());
    return path;
}

const Game& standardMap() {
    static const Game map = [] {
        Game game;
        if (auto error = LoadMapDefinition(game, WEM_DATA_DIR)) {
            std::fprintf(stderr, "cannot load the map data: %s\n", error->message().c_str());
            std::abort();
        }
        return game;
    }();
    return map;
}

Game standardGame() {
    static const Game start = [] {
        Game game = standardMap();
        if (auto error = NewGame(game, WEM_DATA_DIR)) {
            std::fprintf(stderr, "cannot read start.dat: %s\n", error->message().c_str());
            std::abort();
        }
        return game;
    }();
    return start;
}

std::optional<Game> gameFromFile(const std::string& contents) {
    Game game = standardGame();
    if (contents.empty()) {
        return game;
    }
    FuzzQuestions questions(0);
    const auto read =
        ReadGameFile(game, writeScratchFile("game.wem", contents), WEM_DATA_DIR, questions);
    if (read.outcome != GameFileReadResult::Outcome::Read) {
        return std::nullopt;
    }
    return game;
}

void addLines(SortedList& list, const std::string& text) {
    for (const std::string& line : SplitLines(text)) {
        list.add(line);
    }
}

int leadingNumber(const std::string& text) {
    int number = 0;
    for (std::size_t i = 0;
         i < text.size() && i < 4 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

bool FuzzQuestions::askYesNo(const std::string&, Icon) {
    ++m_asked;
    if (m_asked == m_noAt) {
        m_saidNo = true;
        return false;
    }
    return true;
}

std::string FuzzQuestions::askYesNoAll(const std::string&) {
    return "Yes";
}

void FuzzQuestions::tell(const std::string&, Icon) {
    ++m_told;
}

// Cancel: an edit box that gave the text back unchanged would be asked again forever.
std::string FuzzQuestions::inputBox(const std::string&, const std::string&) {
    return "";
}

void checkSavedAndReadBack(const Game& game) {
    WEM_FUZZ_CHECK(game.units.count() <= kMaxUnits);
    WEM_FUZZ_CHECK(game.gameText.count() <= kMaxTextLines);
    const std::string written = writeScratchFile("written.wem", "");
    if (WriteGameFile(game, written)) {
        return;
    }
    // Name repairs are not always idempotent, so the second read goes without them.
    Game again = game;
    again.nameFixes.clear();
    FuzzQuestions questions(0);
    const auto result = ReadGameFile(again, written, WEM_DATA_DIR, questions);
    WEM_FUZZ_CHECK(result.outcome == GameFileReadResult::Outcome::Read);
    WEM_FUZZ_CHECK(situationOf(again) == situationOf(game));
}

bool unitsStandApart(const Game& game) {
    for (int a = 1; a <= game.units.count(); ++a) {
        if (FindProvince(game, game.units[a].location) == 0) {
            return false;
        }
        for (int b = a + 1; b <= game.units.count(); ++b) {
            if (game.units[a].status.empty() && game.units[b].status.empty() &&
                SameProvince(game.units[a].location, game.units[b].location)) {
                return false;
            }
        }
    }
    return true;
}

bool anyDislodged(const Game& game) {
    for (const Unit& unit : game.units) {
        if (unit.status == "dislodged") {
            return true;
        }
    }
    return false;
}

std::string situationOf(const Game& game) {
    std::string text;
    for (const std::string* field : {&game.title, &game.season, &game.stage}) {
        appendField(text, *field);
    }
    appendField(text, std::to_string(game.year));
    for (const Unit& unit : game.units) {
        for (const std::string* field : {&unit.country, &unit.type, &unit.location, &unit.status,
                                         &unit.dislodgedFrom, &unit.origin}) {
            appendField(text, *field);
        }
    }
    for (const Province& province : game.provinces) {
        appendField(text, province.owner + "/" + province.ownerAtStart +
                              (province.retreatOpen ? "/open" : "/closed"));
    }
    for (const std::string& line : game.gameText) {
        appendField(text, line);
    }
    for (const auto* list : {&game.orderList, &game.retreatList, &game.adjustmentList}) {
        for (const std::string& line : list->lines()) {
            appendField(text, line);
        }
        appendField(text, "--");
    }
    for (const Country& country : game.countries) {
        appendField(text, country.player);
    }
    return text;
}

std::optional<Game> resolvedPhase(const Game& before, int noAt,
                                  const std::function<bool(Game&, Questions&)>& resolve) {
    Game game = before;
    FuzzQuestions questions(noAt);
    if (!resolve(game, questions)) {
        WEM_FUZZ_CHECK(questions.saidNo() || questions.told() >= 1);
        WEM_FUZZ_CHECK(situationOf(game) == situationOf(before));
        return std::nullopt;
    }
    WEM_FUZZ_CHECK(!questions.saidNo());
    return game;
}

} // namespace wem::fuzz
