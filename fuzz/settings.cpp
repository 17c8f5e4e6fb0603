// The settings file wem.ini: any text is either refused with a line or read into options
// and colours that the writer writes and the reader reads back the same.

#include "game/Settings.h"

#include "FuzzSupport.h"

namespace {

bool sameView(const wem::ViewOptions& a, const wem::ViewOptions& b) {
    return a.style == b.style && a.showCentreCount == b.showCentreCount &&
           a.colourBordersByOwner == b.colourBordersByOwner &&
           a.showCentreOwners == b.showCentreOwners && a.viewOnly == b.viewOnly;
}

bool sameColours(const wem::CountryColours& a, const wem::CountryColours& b) {
    for (std::size_t c = 0; c < a.size(); ++c) {
        if (a[c].fill != b[c].fill || a[c].text != b[c].text) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const auto read = wem::ReadSettings(content, "wem.ini");
    if (const auto* error = std::get_if<wem::FileError>(&read)) {
        WEM_FUZZ_CHECK(error->file == "wem.ini" && error->line >= 1);
        return 0;
    }
    const wem::Settings& settings = std::get<wem::Settings>(read);
    WEM_FUZZ_CHECK(!settings.view.showCentreOwners);
    const wem::CountryColours colours = settings.colours.value_or(wem::CountryColours{});
    for (const wem::UnitColours& country : colours) {
        WEM_FUZZ_CHECK(country.fill >= 0 && country.fill <= wem::Rgb(255, 255, 255));
        WEM_FUZZ_CHECK(country.text >= 0 && country.text <= wem::Rgb(255, 255, 255));
    }
    const auto again = wem::ReadSettings(wem::WriteSettings(settings.view, colours), "wem.ini");
    const auto* written = std::get_if<wem::Settings>(&again);
    WEM_FUZZ_CHECK(written != nullptr);
    WEM_FUZZ_CHECK(sameView(written->view, settings.view));
    WEM_FUZZ_CHECK(written->colours && sameColours(*written->colours, colours));
    return 0;
}
