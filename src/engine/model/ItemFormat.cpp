// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ItemFormat.h"

#include "model/DecimalNumbers.h"
#include "model/TextEncoding.h"

#include <charconv>
#include <climits>

namespace wem {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEndChar(char c) {
    return c == '\r' || c == '\n';
}

std::string trimmedBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

// The whole item as a whole number, nothing when any character is left over.
std::optional<long> parsedWhole(const std::string& item) {
    long value = 0;
    const char* first = item.data();
    const char* last = first + item.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (item.empty() || ec != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string unstorableTextReason(std::string_view text) {
    if (text.find('"') != std::string_view::npos) {
        return "A text cannot contain a double quote (\"): the game file has no way to keep it";
    }
    for (char c : text) {
        if (isLineEndChar(c)) {
            return "A text cannot contain a line break: the game file keeps one record per line";
        }
    }
    return "";
}

ItemReader::ItemReader(std::string text, std::string fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName)) {}

bool ItemReader::atEnd() {
    skipLineEnds();
    return m_pos >= m_text.size();
}

std::string ItemReader::readText() {
    return nextItem().value_or("");
}

int ItemReader::readInteger() {
    const std::optional<std::string> item = nextItem();
    if (!item) {
        return 0;
    }
    const std::optional<long> value = parsedWhole(*item);
    if (!value || *value < INT_MIN || *value > INT_MAX) {
        fail("expected a whole number, found \"" + PrintableText(*item) + "\"");
        return 0;
    }
    return static_cast<int>(*value);
}

bool ItemReader::readBoolean() {
    const int value = readInteger();
    if (failed()) {
        return false;
    }
    if (value != -1 && value != 0) {
        fail("expected -1 or 0, found " + std::to_string(value));
        return false;
    }
    return value == -1;
}

float ItemReader::readSingle() {
    const std::optional<std::string> item = nextItem();
    if (!item) {
        return 0;
    }
    const std::optional<float> value = ReadFloat(*item);
    if (!value) {
        fail("expected a number, found \"" + PrintableText(*item) + "\"");
        return 0;
    }
    return *value;
}

void ItemReader::fail(const std::string& reason) {
    if (!m_error) {
        m_error = FileError{m_fileName, m_itemLine, reason};
    }
}

std::optional<std::string> ItemReader::nextItem() {
    if (failed()) {
        return std::nullopt;
    }
    skipLineEnds();
    if (m_pos >= m_text.size()) {
        m_itemLine = m_line;
        fail("the file ends before the record is complete");
        return std::nullopt;
    }
    m_itemLine = m_line;
    if (m_text[m_pos] == '"') {
        return quotedItem();
    }
    return bareItem();
}

std::optional<std::string> ItemReader::quotedItem() {
    const std::size_t start = m_pos + 1;
    std::size_t close = start;
    while (close < m_text.size() && m_text[close] != '"' && !isLineEndChar(m_text[close])) {
        ++close;
    }
    if (close >= m_text.size() || m_text[close] != '"') {
        fail("a quoted text has no closing quote on its line");
        return std::nullopt;
    }
    std::string value = m_text.substr(start, close - start);
    m_pos = close + 1;
    skipBlanks();
    if (!finishItem()) {
        fail("unexpected characters after the quoted text \"" + PrintableText(value) + "\"");
        return std::nullopt;
    }
    return value;
}

std::string ItemReader::bareItem() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != ',' && !atLineEnd()) {
        ++m_pos;
    }
    std::string value = trimmedBlanks(std::string_view(m_text).substr(start, m_pos - start));
    finishItem();
    return value;
}

// Consumes the comma or line end after an item; false when something else follows.
bool ItemReader::finishItem() {
    if (m_pos >= m_text.size()) {
        return true;
    }
    if (m_text[m_pos] == ',') {
        ++m_pos;
        return true;
    }
    if (atLineEnd()) {
        consumeLineEnd();
        return true;
    }
    return false;
}

void ItemReader::skipBlanks() {
    while (m_pos < m_text.size() && isBlank(m_text[m_pos])) {
        ++m_pos;
    }
}

// Blank lines and blanks before an item are not part of it.
void ItemReader::skipLineEnds() {
    skipBlanks();
    while (atLineEnd()) {
        consumeLineEnd();
        skipBlanks();
    }
}

bool ItemReader::atLineEnd() const {
    return m_pos < m_text.size() && isLineEndChar(m_text[m_pos]);
}

void ItemReader::consumeLineEnd() {
    if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') {
        ++m_pos;
    }
    ++m_pos;
    ++m_line;
}

void ItemWriter::writeText(std::string_view text) {
    if (failed()) {
        return;
    }
    const std::string reason = unstorableTextReason(text);
    if (!reason.empty()) {
        m_refusal = reason + ": \"" + std::string(text) + "\"";
        return;
    }
    separate();
    m_contents += '"';
    m_contents += text;
    m_contents += '"';
}

void ItemWriter::writeInteger(long value) {
    separate();
    m_contents += std::to_string(value);
}

void ItemWriter::endRecord() {
    m_contents += "\r\n";
    m_recordStarted = false;
}

void ItemWriter::separate() {
    if (m_recordStarted) {
        m_contents += ',';
    }
    m_recordStarted = true;
}

} // namespace wem
