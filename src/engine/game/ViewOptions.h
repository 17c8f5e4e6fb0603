// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The view options of the Map menu: one of four map styles and four switches. The window
// keeps them as the menu's check marks; the map drawing and the settings file take them
// as this plain record.

namespace wem {

enum class MapStyle { Colour3D, Colour, Grey, BlackWhite };

struct ViewOptions {
    MapStyle style = MapStyle::Colour3D;
    bool showCentreCount = false;
    bool colourBordersByOwner = false;
    bool showCentreOwners = false;
    bool viewOnly = false;

    // Colour and Colour 3D draw in the countries' colours; the other two in black and white.
    bool colourStyle() const { return style == MapStyle::Colour3D || style == MapStyle::Colour; }

    bool operator==(const ViewOptions&) const = default;
};

} // namespace wem
