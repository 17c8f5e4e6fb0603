// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: cutting one input into the several texts a reader takes,
// a scratch folder for readers that take files, answers to the engine's questions chosen
// by the input, the standard map, and a view of the situation for before/after checks.

#include "game/Questions.h"
#include "model/Game.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wem::fuzz {

// Stops the run with a message when a property of the code under test does not hold;
// libFuzzer keeps the input that did it.
#define WEM_FUZZ_CHECK(condition)                                                                  \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::wem::fuzz::fail(#condition, __FILE__, __LINE__);                                     \
        }                                                                                          \
    } while (false)

[[noreturn]] void fail(const char* what, const char* file, int line);

// The input cut at NUL bytes into exactly `count` texts: missing ones are empty, and the
// last takes the rest of the input, NUL bytes included.
std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size, std::size_t count);

// A folder of this process's own, removed when the process ends.
const std::string& scratchFolder();

// Writes the bytes to a file of the scratch folder and returns its path.
std::string writeScratchFile(const std::string& name, const std::string& contents);

// The map data, countries and name repairs of the program's data folder, loaded once.
const Game& standardMap();

// A game holding the standard map and the starting position (New).
Game standardGame();

// The situation of a game file read over the starting position; the starting position
// itself for an empty text; nothing when the reader refuses the file.
std::optional<Game> gameFromFile(const std::string& contents);

// The lines of a text, each added to the list as typed (the list keeps them sorted).
void addLines(SortedList& list, const std::string& text);

// The number written at the start of a text, 0 when there is none: which question a fuzz
// input answers with No.
int leadingNumber(const std::string& text);

// Answers Yes to every question except the Yes/No question number `noAt` (1-based; 0 means
// never), "Yes" in the Yes / No / Yes-to-all dialog, and Cancel in every edit box.
class FuzzQuestions : public Questions {
public:
    explicit FuzzQuestions(int noAt) : m_noAt(noAt) {}

    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;

    // True when a No was given: the resolution must then stop and change nothing.
    bool saidNo() const { return m_saidNo; }
    int told() const { return m_told; }

private:
    int m_noAt;
    int m_asked = 0;
    int m_told = 0;
    bool m_saidNo = false;
};

// A situation within the tables is saved and read back the same, unless it holds a text
// the file format refuses (a double quote or a line break).
void checkSavedAndReadBack(const Game& game);

// Every unit in a known location, and no two units that are not dislodged in one province.
bool unitsStandApart(const Game& game);

bool anyDislodged(const Game& game);

// Everything of the situation that a resolution may change, as one text, so that "nothing
// changed" is a comparison.
std::string situationOf(const Game& game);

// Runs a retreat or adjustment resolution on a copy of `before`, answering No at question
// `noAt`. A resolution stopped by that No or by a refusal must change nothing and gives
// nothing; a finished one gives the situation it left.
std::optional<Game> resolvedPhase(const Game& before, int noAt,
                                  const std::function<bool(Game&, Questions&)>& resolve);

} // namespace wem::fuzz
