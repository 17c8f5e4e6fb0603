// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The item format of the game file, start.dat, prov.dat, fixnames.dat and the settings
// file: items separated by commas or line ends, texts in double quotes, bare numbers.

#include "model/FileError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wem {

// Why a text cannot be kept in an item file, "" when it can. The format has no escape for a
// double quote, and a line break would split the record. Every place where the user enters
// a text that is later saved (title, player names, order lines, province and unit edits)
// checks it with this function and refuses the text with the reason shown.
std::string unstorableTextReason(std::string_view text);

// Reads items one at a time. A record of n items is the next n items, wherever the line
// ends fall; CR, LF and CRLF all end a line. The first fault is kept: later reads return
// empty values and error() tells the file, the line and what was wrong.
class ItemReader {
public:
    ItemReader(std::string text, std::string fileName);

    // True when only blanks and line ends are left.
    bool atEnd();

    std::string readText();
    int readInteger();
    bool readBoolean(); // -1 or 0
    float readSingle();

    // Marks the reader failed with a fault found by the caller (a count beyond a table's
    // capacity, say), at the line of the last item read.
    void fail(const std::string& reason);

    bool failed() const { return m_error.has_value(); }
    const FileError& error() const { return *m_error; }
    const std::string& fileName() const { return m_fileName; }

    // Line of the last item read.
    int line() const { return m_itemLine; }
    // Line where the next item begins, after atEnd() has said there is one.
    int nextLine() const { return m_line; }

private:
    std::optional<std::string> nextItem();
    std::optional<std::string> quotedItem();
    std::string bareItem();
    bool finishItem();
    void skipBlanks();
    void skipLineEnds();
    bool atLineEnd() const;
    void consumeLineEnd();

    std::string m_text;
    std::string m_fileName;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_itemLine = 1;
    std::optional<FileError> m_error;
};

// Builds an item file the way the system writes it: every text in double quotes, numbers
// bare, items separated by commas, each record ending in CRLF. A text that the format
// cannot hold is refused: the first such text makes the writer fail and names it.
class ItemWriter {
public:
    void writeText(std::string_view text);
    void writeInteger(long value);
    void writeBoolean(bool value) { writeInteger(value ? -1 : 0); }
    void endRecord();

    bool failed() const { return !m_refusal.empty(); }
    // The reason the first refused text could not be written.
    const std::string& refusal() const { return m_refusal; }
    const std::string& contents() const { return m_contents; }

private:
    void separate();

    std::string m_contents;
    std::string m_refusal;
    bool m_recordStarted = false;
};

} // namespace wem
