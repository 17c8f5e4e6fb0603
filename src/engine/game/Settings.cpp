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

Colour readColour(ItemReader& reader) {
    const int value = reader.readInteger();
    if (!reader.failed() && (value < 0 || value > kLargestColour)) {
        reader.fail(std::to_string(value) + " is not a colour value (0 to 16777215)");
    }
    return value;
}

CountryColours readColours(ItemReader& reader) {
    CountryColours colours{};
    for (UnitColours& country : colours) {
        country.fill = readColour(reader);
        country.text = readColour(reader);
    }
    return colours;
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

std::variant<Settings, FileError> ReadSettings(const std::string& content,
                                               const std::string& fileName) {
    ItemReader reader(content, fileName);
    const std::string style = reader.readText();
    const std::string centreCount = reader.readText();
    const std::string borders = reader.readText();
    const std::string viewMode = reader.atEnd() ? "Edit" : reader.readText();
    std::optional<CountryColours> colours;
    if (!reader.failed() && !reader.atEnd()) {
        colours = readColours(reader);
    }
    if (reader.failed()) {
        return reader.error();
    }

    Settings settings;
    settings.view.style = styleNamed(style);
    settings.view.showCentreCount = centreCount == "Show centre count";
    settings.view.colourBordersByOwner = borders == "Show centre owners";
    settings.view.showCentreOwners = false;
    settings.view.viewOnly = viewMode == "View only";
    settings.colours = colours;
    return settings;
}

} // namespace wem
