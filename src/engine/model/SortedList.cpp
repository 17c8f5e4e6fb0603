// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SortedList.h"

#include "model/TextEncoding.h"

#include <algorithm>

namespace wem {

namespace {

unsigned char foldToCapital(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

} // namespace

bool SortedList::collatesBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldToCapital(x) < foldToCapital(y);
    });
}

int SortedList::add(const std::string& line) {
    std::string text = ValidText(line);
    auto place = std::upper_bound(m_lines.begin(), m_lines.end(), text, collatesBefore);
    auto inserted = m_lines.insert(place, std::move(text));
    return static_cast<int>(inserted - m_lines.begin());
}

void SortedList::removeAt(int index) {
    m_lines.erase(m_lines.begin() + index);
}

} // namespace wem
