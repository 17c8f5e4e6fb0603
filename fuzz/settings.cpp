// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file wem.ini: any text is read up to its first bad item; the colours read
// are colour values, and a file read whole is written and read back the same.

#include "game/Settings.h"

#include "FuzzSupport.h"

namespace {

bool sameView(const wem::ViewOptions& a, const wem::ViewOptions& b) {
    return a.style == b.style && a.showCentreCount == b.showCentreCount &&
           a.colourBordersByOwner == b.colourBordersByOwner &&
           a.showCentreOwners == b.showCentreOwners && a.viewOnly == b.viewOnly;
}

bool isColour(const std::optional<wem::Colour>& colour) {
    return !colour || (*colour >= 0 && *colour <= wem::Rgb(255, 255, 255));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const wem::Settings settings = wem::ReadSettings(content);
    wem::CountryColours colours{};
    for (std::size_t c = 0; c < colours.size(); ++c) {
        const wem::StoredColours& stored = settings.colours[c];
        WEM_FUZZ_CHECK(isColour(stored.fill) && isColour(stored.text));
        colours[c] = {stored.fill.value_or(0), stored.text.value_or(0)};
    }
    if (!settings.view) {
        return 0;
    }
    WEM_FUZZ_CHECK(!settings.view->showCentreOwners);
    const wem::Settings again = wem::ReadSettings(wem::WriteSettings(*settings.view, colours));
    WEM_FUZZ_CHECK(again.view && sameView(*again.view, *settings.view));
    for (std::size_t c = 0; c < colours.size(); ++c) {
        WEM_FUZZ_CHECK(again.colours[c].fill == colours[c].fill &&
                       again.colours[c].text == colours[c].text);
    }
    return 0;
}
