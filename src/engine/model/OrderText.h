// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text helpers shared by the three order grammars (moves, retreats, adjustments): blanks
// are trimmed, keywords upper-cased, and a line is cut into fields delimiter by delimiter.

#include "model/Game.h"
#include "model/ProvinceAt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wem {

// Country + " " + type + "(" + location + ")", the way every order and result line names
// a unit.
std::string unitDescription(const Unit& unit);

// What the next map click on a panel picks while `line` is being built: when a destination
// is awaited, the destination of the unit written last, a fleet ("F(" after the last "A(")
// or an army, so that a click in a province with coasts gives one of its coasts for a fleet
// and the province for an army (a fleet's pick carries the location written for it); any
// record while a unit is awaited or none is written.
ClickPick NextClickTarget(std::string_view line, bool awaitingUnit);

// Removes leading and trailing blanks (space characters only, as the order rules mean).
std::string trimBlanks(std::string_view text);

// ASCII letters to capitals; every other byte unchanged.
std::string upperCase(std::string_view text);

// The words of a text: the runs of bytes between white space (blank, tab, line feed,
// carriage return, vertical tab, form feed).
std::vector<std::string> SplitWords(std::string_view text);

// "Warning: " + statement + CR + "Continue?", the Yes/No question of every check.
std::string continueQuestion(std::string_view statement);

// The same for a rejected order: "Warning: " + text + CR + reason + CR + "Continue?". The
// reason carries its own full stop.
std::string continueQuestion(std::string_view text, std::string_view reason);

// Cuts an order line into its fields. The line gets the filler " (X) (X) ... (X)" (twelve
// times) appended first, so every delimiter is found and a missing part comes out as
// "(X)", "X" or "" and fails the form check.
class FieldCutter {
public:
    explicit FieldCutter(std::string_view line);

    // The part before the first delimiter; the working copy becomes what follows that
    // delimiter, trimmed of blanks.
    std::string takeUpTo(char delimiter);

    // The part before the first delimiter, leaving the working copy as it is.
    std::string peekUpTo(char delimiter) const;

    std::string_view rest() const {
        return std::string_view(m_text).substr(m_begin, m_end - m_begin);
    }

private:
    // The working copy is m_text from m_begin to m_end: cutting moves the bounds, so a
    // line is copied once however many fields it has.
    std::string m_text;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace wem
