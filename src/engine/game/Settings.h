// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file wem.ini: the map style, the centre count and owner-border switches, the
// view mode and the fourteen unit colours, in the item format, one record per line.

#include "game/ViewOptions.h"
#include "model/Game.h"

#include <array>
#include <optional>
#include <string>

namespace wem {

inline constexpr const char* kSettingsFileName = "wem.ini";

struct UnitColours {
    Colour fill = 0;
    Colour text = 0;
};

using CountryColours = std::array<UnitColours, kCountryCount>;

// A country's colours as the file holds them; a colour after the end of the file or its
// first bad item is absent, and the country keeps its own.
struct StoredColours {
    std::optional<Colour> fill;
    std::optional<Colour> text;
};

struct Settings {
    // The view options; absent when the file is damaged or cannot be read, and the Map menu
    // then keeps its check marks. Show centre owners is never stored: off after every read.
    std::optional<ViewOptions> view;
    std::array<StoredColours, kCountryCount> colours{};
};

// The file's lines: style, centre count, owner borders, view mode, then one line per
// country with its fill and text colour.
std::string WriteSettings(const ViewOptions& view, const CountryColours& colours);

// Reads the file's content. A file of three lines means the view mode "Edit"; one of four
// lines leaves the colours out. Reading stops at the first bad item (a missing line, a
// malformed number, a value that is no colour) without a message: the file then gives no
// view options and only the colours read before that item.
Settings ReadSettings(const std::string& content);

// Gives the countries the colours the file held.
void ApplyUnitColours(const Settings& settings, Game& game);

} // namespace wem
