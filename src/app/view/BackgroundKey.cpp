// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BackgroundKey.h"

#include "model/Lookups.h"
#include "view/RedrawMap.h"

namespace wem::view {

namespace {

std::optional<Colour> borderOf(const Game& game, const Province& province,
                               const ViewOptions& options) {
    if (!province.supplyCentre || !options.colourBordersByOwner) {
        return std::nullopt;
    }
    const int owner = FindCountry(game, province.owner);
    if (owner == 0) {
        return std::nullopt;
    }
    return game.countries[owner].fillColour;
}

} // namespace

BackgroundKey BackgroundKey::of(const Game& game, const ViewOptions& options, const QFont& font,
                                double resolution) {
    BackgroundKey key;
    key.bitmap = MapBitmapName(options.style);
    key.font = font.key();
    key.resolution = resolution;
    key.places.reserve(static_cast<std::size_t>(game.provinces.count()));
    for (const Province& province : game.provinces) {
        key.places.push_back({province.abbrev, province.x1, province.y1, province.supplyCentre,
                              borderOf(game, province, options)});
    }
    key.title = game.title;
    key.season = game.season;
    key.year = game.year;
    key.stage = game.stage;
    return key;
}

} // namespace wem::view
