#pragma once

// The settings file wem.ini: the map style, the centre count and owner-border switches, the
// view mode and the fourteen unit colours, in the item format, one record per line.

#include "game/ViewOptions.h"
#include "model/FileError.h"
#include "model/Game.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace wem {

inline constexpr const char* kSettingsFileName = "wem.ini";

struct UnitColours {
    Colour fill = 0;
    Colour text = 0;
};

using CountryColours = std::array<UnitColours, kCountryCount>;

struct Settings {
    // Show centre owners is never stored; it is off after every read.
    ViewOptions view;
    // Absent when the file ends after the view mode: the countries keep their colours.
    std::optional<CountryColours> colours;
};

// The file's lines: style, centre count, owner borders, view mode, then one line per
// country with its fill and text colour.
std::string WriteSettings(const ViewOptions& view, const CountryColours& colours);

// Reads the file's content. A file of three lines means the view mode "Edit"; one of four
// lines leaves the colours out. A missing line, a malformed number or a value that is no
// colour makes the whole file count as damaged: the error names the file and line, and
// nothing of it should be applied.
std::variant<Settings, FileError> ReadSettings(const std::string& content,
                                               const std::string& fileName);

} // namespace wem
