// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace wem {

// A list of lines kept in sorted order, as the order, retreat and adjustment list boxes
// keep them. Lines compare byte by byte with ASCII letters folded to capitals; a new line
// equal to lines already there goes after them. Lines are stored as given when they are
// UTF-8; other bytes are taken as Windows-1252 (ValidText), so that every line a list
// holds is written to a game file and read back the same.
class SortedList {
public:
    // Returns the 0-based position the line took.
    int add(const std::string& line);
    void removeAt(int index);
    void clear() { m_lines.clear(); }

    int count() const { return static_cast<int>(m_lines.size()); }
    bool empty() const { return m_lines.empty(); }
    const std::string& at(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& lines() const { return m_lines; }

    // Less-than of the list's collation.
    static bool collatesBefore(const std::string& a, const std::string& b);

private:
    std::vector<std::string> m_lines;
};

} // namespace wem
