// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ItemFormat.h"

#include "model/DecimalNumbers.h"
#include "model/TextEncoding.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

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

// The whole item as a number, nothing when any character is left over.
template <class Number> std::optional<Number> parsedNumber(const std::string& item) {
    Number value{};
    const char* first = item.data();
    const char* last = first + item.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (item.empty() || ec != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

// A decimal as the data files write them ("0.2736", "-12.5"): when its digits make a whole
// number of at most 2^24 and at most ten of them follow the point, both that number and the
// power of ten are exact floats, and one division rounds their quotient correctly, to the
// float from_chars gives. Every other item is left to the exact reader, which is far slower.
std::optional<float> shortDecimal(std::string_view item) {
    constexpr std::uint32_t kExactWholes = 1U << 24;
    constexpr std::array<float, 11> kPowersOfTen = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                    1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
    const bool negative = item.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    std::uint32_t whole = 0;
    std::size_t digits = 0;
    std::size_t point = std::string_view::npos;
    for (; at < item.size(); ++at) {
        const char c = item[at];
        if (c == '.' && point == std::string_view::npos && digits > 0) {
            point = digits;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
        ++digits;
        if (whole > kExactWholes) {
            return std::nullopt;
        }
    }
    const std::size_t fraction = point == std::string_view::npos ? 0 : digits - point;
    if (digits == 0 || (point != std::string_view::npos && fraction == 0) ||
        fraction >= kPowersOfTen.size()) {
        return std::nullopt;
    }
    const float value = static_cast<float>(whole) / kPowersOfTen[fraction];
    return negative ? -value : value;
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
    const std::optional<long> value = parsedNumber<long>(*item);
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
    std::optional<float> value = shortDecimal(*item);
    if (!value) {
        value = ReadFloat(*item);
    }
    if (!value || !std::isfinite(*value)) {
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
