// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteOrder.h"

#include "model/Lookups.h"
#include "model/OrderText.h"
#include "model/TextFile.h"

#include <algorithm>
#include <string_view>

namespace wem {

namespace {

char capital(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Picks the parts of an order out of the repaired line s from left to right, writing what
// it recognises to the box and skipping everything else.
class OrderReader {
public:
    OrderReader(const Game& game, std::string line) : m_game(game), m_s(std::move(line)) {}

    // False when a part is missing; box() then holds the best guess.
    bool read() {
        if (!takeCountry() || !takeUnit()) {
            return false;
        }
        m_kind = takeKind("-SCH");
        if (m_kind == 'H') {
            return true;
        }
        if (m_kind == '-') {
            return takeLocation();
        }
        return m_kind != 0 && takeSecondUnit();
    }

    const std::string& box() const { return m_box; }
    bool isMove() const { return m_kind == '-'; }

private:
    char first() const { return capital(m_s.front()); }

    void dropFirst(std::size_t count = 1) { m_s.erase(0, count); }

    bool isCountryAhead() const { return FindCountry(m_game, upperCase(m_s.substr(0, 3))) != 0; }

    bool isProvinceAhead(std::size_t length) const {
        return FindProvince(m_game, m_s.substr(0, length)) != 0;
    }

    template <class Stop> void skipUntil(Stop stop) {
        while (!m_s.empty() && !stop()) {
            dropFirst();
        }
    }

    bool takeCountry() {
        if (FindCountry(m_game, m_s.substr(0, 3)) == 0) {
            return false;
        }
        m_box += m_s.substr(0, 3) + " ";
        dropFirst(3);
        return !m_s.empty();
    }

    // The unit letter, then its location.
    bool takeUnit() {
        skipUntil([this] { return first() == 'A' || first() == 'F'; });
        return takeUnitAndLocation();
    }

    bool takeUnitAndLocation() {
        if (m_s.empty()) {
            return false;
        }
        m_box += std::string(1, first()) + "(";
        dropFirst();
        if (!takeLocation()) {
            return false;
        }
        m_box += ")";
        return true;
    }

    // The first province abbreviation ahead, a coast's five characters when they are one.
    bool takeLocation() {
        while (m_s.size() >= 3 && !isProvinceAhead(3)) {
            dropFirst();
        }
        if (m_s.size() < 3) {
            return false;
        }
        const std::size_t length = isProvinceAhead(5) ? 5 : 3;
        m_box += m_s.substr(0, length);
        dropFirst(length);
        return true;
    }

    // The first of the kind characters ahead, written as its kind; 0 when there is none.
    char takeKind(std::string_view kinds) {
        if (m_s.empty()) {
            return 0;
        }
        skipUntil([this, kinds] { return kinds.find(first()) != std::string_view::npos; });
        if (m_s.empty()) {
            return 0;
        }
        const char kind = first();
        m_box += kind == 'H' ? std::string(" hold ") : std::string{' ', kind, ' '};
        dropFirst();
        return kind;
    }

    // The supported or convoyed unit, with any countries written before it, and its
    // hold or move.
    bool takeSecondUnit() {
        while (true) {
            if (m_s.empty()) {
                return false;
            }
            skipUntil([this] { return first() == 'A' || first() == 'F' || isCountryAhead(); });
            if (m_s.empty()) {
                return false;
            }
            if (!isCountryAhead()) {
                break;
            }
            m_box += upperCase(m_s.substr(0, 3)) + " ";
            dropFirst(3);
            m_s.erase(0, m_s.find_first_not_of(' '));
        }
        if (!takeUnitAndLocation()) {
            return false;
        }
        const char kind2 = takeKind("-H");
        if (kind2 == 'H') {
            return true;
        }
        return kind2 == '-' && takeLocation();
    }

    const Game& m_game;
    std::string m_s;
    std::string m_box;
    char m_kind = 0;
};

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Removes the first "via convoy" or "by convoy" (letters in any case, the words apart) from
// the pasted line, so that none of its letters is read as a part of the order; true when
// there was one.
bool takeViaConvoy(std::string& line) {
    const std::string capitals = upperCase(line);
    for (std::size_t at = capitals.find("CONVOY"); at != std::string::npos;
         at = capitals.find("CONVOY", at + 1)) {
        const std::size_t end = at + 6;
        if (at == 0 || (end < capitals.size() && isLetter(capitals[end]))) {
            continue;
        }
        const std::size_t wordEnd = capitals.find_last_not_of(' ', at - 1);
        if (wordEnd == std::string::npos || wordEnd + 1 == at) {
            continue;
        }
        for (const std::string_view word : {"VIA", "BY"}) {
            const std::size_t start = wordEnd + 1 - std::min(word.size(), wordEnd + 1);
            if (capitals.compare(start, word.size(), word) == 0 &&
                (start == 0 || !isLetter(capitals[start - 1]))) {
                line.erase(start, end - start);
                return true;
            }
        }
    }
    return false;
}

std::string askPrompt(const std::string& orderin, const std::string& bestGuess) {
    return "Pasting poorly formatted order:\r   " + trimBlanks(orderin) + "\rBest guess:\r   " +
           trimBlanks(bestGuess) + "\r\rEdit the order and click OK, or Cancel.";
}

// Removes characters with codes of 32 or less (blanks, tabs, line feeds) from both ends.
std::string trimControls(std::string_view line) {
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!line.empty() && isControl(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && isControl(line.back())) {
        line.remove_suffix(1);
    }
    return std::string(line);
}

// One pasted line, trimmed: true when it was entered.
bool pasteLine(const Game& game, std::string line, const std::string& prefix,
               const PasteFixes& table, Questions& questions, OrderBox& box) {
    if (line.size() < 4) {
        return false;
    }
    if (line.compare(0, 4, prefix) != 0) {
        line = prefix + line;
    }
    std::string orderBox;
    const bool complete = PasteOrder(game, table.fixes, line, orderBox, questions);
    box.setText(orderBox);
    return complete && box.enter();
}

} // namespace

bool PasteOrder(const Game& game, const std::vector<PasteFix>& fixes, std::string& orderin,
                std::string& orderBox, Questions& questions) {
    while (true) {
        std::string s = orderin;
        const bool viaConvoy = takeViaConvoy(s);
        ApplyPasteFixes(fixes, s);
        OrderReader reader(game, s);
        const bool complete = reader.read();
        orderBox = complete ? trimBlanks(reader.box()) : reader.box();
        if (complete) {
            if (viaConvoy && reader.isMove()) {
                orderBox += " via convoy";
            }
            return true;
        }
        const std::string edited = questions.inputBox(askPrompt(orderin, orderBox), orderin);
        if (edited.empty()) {
            return false;
        }
        orderin = edited;
    }
}

int PasteOrders(const Game& game, std::string_view text, const std::string& country,
                const PasteFixes& table, Questions& questions, OrderBox& box,
                SkippedLines* skipped) {
    const std::string problems = PasteFixesProblems(table);
    if (!problems.empty()) {
        questions.tell(problems, Questions::Icon::Warning);
    }
    const std::string prefix = country + " ";
    int entered = 0;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = trimControls(lines[n]);
        if (pasteLine(game, line, prefix, table, questions, box)) {
            ++entered;
        } else if (skipped != nullptr && !line.empty()) {
            skipped->note(static_cast<int>(n) + 1, line);
        }
    }
    return entered;
}

} // namespace wem
