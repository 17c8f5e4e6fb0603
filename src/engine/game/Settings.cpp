// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Settings.h"

#include "model/ItemFormat.h"

namespace wem {

namespace {

constexpr Colour kLargestColour = Rgb(255, 255, 255);

std::string styleName(MapStyle style) {
    switch (style) {
    case MapStyle::Colour3D:
        return "Colour 3D";
    case MapStyle::Colour:
        return "Colour";
    case MapStyle::Grey:
        return "Grey";
    case MapStyle::BlackWhite:
        break;
    }
    return "Black/white";
}

// Any text other than the three named styles means Black/white.
MapStyle styleNamed(const std::string& name) {
    if (name == "Colour 3D") {
        return MapStyle::Colour3D;
    }
    if (name == "Colour") {
        return MapStyle::Colour;
    }
    if (name == "Grey") {
        return MapStyle::Grey;
    }
    return MapStyle::BlackWhite;
}

void writeLine(ItemWriter& writer, const std::string& text) {
    writer.writeText(text);
    writer.endRecord();
}

// Reads the colours one item at a time, so that those before a bad item stay read; false
// at a bad item.
bool readColours(ItemReader& reader, Settings& settings) {
    for (StoredColours& country : settings.colours) {
        for (std::optional<Colour>* colour : {&country.fill, &country.text}) {
            const int value = reader.readInteger();
            if (reader.failed() || value < 0 || value > kLargestColour) {
                return false;
            }
            *colour = value;
        }
    }
    return true;
}

} // namespace

std::string WriteSettings(const ViewOptions& view, const CountryColours& colours) {
    ItemWriter writer;
    writeLine(writer, styleName(view.style));
    writeLine(writer, view.showCentreCount ? "Show centre count" : "Don't show centre count");
    writeLine(writer,
              view.colourBordersByOwner ? "Show centre owners" : "Don't show centre owners");
    writeLine(writer, view.viewOnly ? "View only" : "Edit");
    for (const UnitColours& country : colours) {
        writer.writeInteger(country.fill);
        writer.writeInteger(country.text);
        writer.endRecord();
    }
    return writer.contents();
}

Settings ReadSettings(const std::string& content) {
    ItemReader reader(content, kSettingsFileName);
    const std::string style = reader.readText();
    const std::string centreCount = reader.readText();
    const std::string borders = reader.readText();
    const std::string viewMode = reader.atEnd() ? "Edit" : reader.readText();
    Settings settings;
    const bool whole = !reader.failed() && (reader.atEnd() || readColours(reader, settings));
    if (!whole) {
        return settings;
    }
    ViewOptions view;
    view.style = styleNamed(style);
    view.showCentreCount = centreCount == "Show centre count";
    view.colourBordersByOwner = borders == "Show centre owners";
    view.showCentreOwners = false;
    view.viewOnly = viewMode == "View only";
    settings.view = view;
    return settings;
}

void ApplyUnitColours(const Settings& settings, Game& game) {
    for (int c = 1; c <= game.countries.count() && c <= kCountryCount; ++c) {
        const StoredColours& stored = settings.colours[static_cast<std::size_t>(c - 1)];
        game.countries[c].fillColour = stored.fill.value_or(game.countries[c].fillColour);
        game.countries[c].textColour = stored.text.value_or(game.countries[c].textColour);
    }
}

} // namespace wem
