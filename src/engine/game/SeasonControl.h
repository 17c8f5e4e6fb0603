// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Next season and the rules of the Edit season dialog (frmSeason). The window keeps the
// file name and the panels; these functions change only the game.

#include "game/Questions.h"
#include "model/Game.h"
#include "model/ItemFormat.h"

#include <array>
#include <string>
#include <string_view>

namespace wem {

// The years a game can hold: the range of the 16-bit Integer of its files.
inline constexpr int kFirstYear = -32768;
inline constexpr int kLastYear = 32767;

// The year item of a game file or start.dat; one outside the range makes the file damaged.
int ReadYear(ItemReader& reader);

// Spring becomes Autumn; Autumn becomes Spring of the next year. Stage becomes "moves",
// the order list, the orders and the season's game text are emptied. Units, ownership and
// retreat closures stay. After an Autumn of the last year nothing changes and the user is
// told why (false).
bool NextSeason(Game& game, Questions& questions);

// The items of the dialog's two lists, in their order.
inline constexpr std::array<const char*, 2> kSeasonItems = {"Spring", "Autumn"};
inline constexpr std::array<const char*, 4> kStageItems = {"Before moves", "Before retreats",
                                                           "Before adjustments", "End of season"};

// The season item selected when the dialog opens: Spring for "Spring", Autumn otherwise.
int seasonItemFor(std::string_view season);

// The stage item selected when the dialog opens, -1 (nothing) for an unknown Stage.
int stageItemFor(std::string_view stage);

// The whole part, rounded down, of the number at the start of the text (blanks before it
// allowed), 0 when the text does not start with a number. Years beyond the 16-bit range
// of the game's Integer are held at its ends.
int yearFromText(std::string_view text);

// OK in the dialog: season and year as chosen; the stage of the item, unchanged for -1.
void applySeasonEdit(Game& game, int seasonItem, std::string_view yearText, int stageItem);

} // namespace wem
