// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OrderText.h"

namespace wem {

namespace {

constexpr std::string_view kFiller = " (X) (X) (X) (X) (X) (X) (X) (X) (X) (X) (X) (X)";

} // namespace

std::string unitDescription(const Unit& unit) {
    return unit.country + " " + unit.type + "(" + unit.location + ")";
}

ClickPick NextClickTarget(std::string_view line, bool awaitingUnit) {
    const auto fleet = line.rfind("F(");
    const auto army = line.rfind("A(");
    if (awaitingUnit || (fleet == std::string_view::npos && army == std::string_view::npos)) {
        return ClickTarget::AnyRecord;
    }
    if (fleet == std::string_view::npos || (army != std::string_view::npos && army > fleet)) {
        return ClickTarget::ArmyDestination;
    }
    const std::string_view from = line.substr(fleet + 2);
    return {ClickTarget::FleetDestination, std::string(from.substr(0, from.find(')')))};
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kWhiteSpace, start);
        words.emplace_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string continueQuestion(std::string_view statement) {
    std::string question = "Warning: ";
    question += statement;
    question += "\rContinue?";
    return question;
}

std::string continueQuestion(std::string_view text, std::string_view reason) {
    std::string statement(text);
    statement += '\r';
    statement += reason;
    return continueQuestion(statement);
}

FieldCutter::FieldCutter(std::string_view line) : m_text(line) {
    m_text += kFiller;
    m_end = m_text.size();
}

std::string FieldCutter::takeUpTo(char delimiter) {
    const std::string_view rest = this->rest();
    const auto at = rest.find(delimiter);
    if (at == std::string_view::npos) {
        // Only reachable once the filler is used up: the whole rest is the field.
        m_begin = m_end;
        return std::string(rest);
    }
    std::string field(rest.substr(0, at));
    std::size_t begin = m_begin + at + 1;
    while (begin < m_end && m_text[begin] == ' ') {
        ++begin;
    }
    while (m_end > begin && m_text[m_end - 1] == ' ') {
        --m_end;
    }
    m_begin = begin;
    return field;
}

std::string FieldCutter::peekUpTo(char delimiter) const {
    const std::string_view rest = this->rest();
    return std::string(rest.substr(0, rest.find(delimiter)));
}

} // namespace wem
