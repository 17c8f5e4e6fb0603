// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two centre summaries of the window show: the ownership list of the
// province-editing panel (ShowCentreOwnership) and the count table of the adjustment
// panel (ShowCentreCounts). The window only paints these lines and rows.

#include "model/Game.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wem {

struct TextRun {
    std::string text;
    bool underlined = false;
};

// One printed line of a text picture, its runs drawn left to right.
using PrintedLine = std::vector<TextRun>;

// Measures a run in the picture's font, in the unit of the picture's width.
using TextWidth = std::function<double(std::string_view text, bool underlined)>;

// The ownership list as the picture prints it: the title, then for every owner with
// centres (the seven countries, then "Neutral") its underlined heading and count, and its
// centres, a line being ended before an abbreviation that would cross pictureWidth.
std::vector<PrintedLine> centreOwnershipLines(const Game& game, double pictureWidth,
                                              const TextWidth& textWidth);

// One row of the count table; each item starts at the next print zone.
struct CentreCountRow {
    std::string country;
    std::string centres; // "##0"
    std::string balance; // "+0;-0; 0": units to build (+), to disband (-), or " 0"
};

// Print zones of the count table are this many average character widths apart.
inline constexpr int kPrintZoneCharacters = 14;

// A row for every country that has centres or units, in country order.
std::vector<CentreCountRow> centreCountRows(const Game& game);

} // namespace wem
