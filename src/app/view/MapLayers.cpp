// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapLayers.h"

#include "view/RedrawMap.h"

#include <algorithm>

namespace wem::view {

namespace {

// The persistent map, the view's resolution and one more (the style or situation before).
constexpr std::size_t kBackgroundsKept = 3;

} // namespace

const MapSurface* MapLayers::background(const BackgroundKey& key, const MapSurface& target,
                                        const Game& game, const ViewOptions& options) {
    const auto kept = std::find_if(m_backgrounds.begin(), m_backgrounds.end(),
                                   [&key](const Background& b) { return b.key == key; });
    if (kept != m_backgrounds.end()) {
        std::rotate(m_backgrounds.begin(), kept, kept + 1);
        return &m_backgrounds.front().surface;
    }
    const std::optional<MapBitmaps::Picture> picture =
        m_bitmaps.picture(options.style, target.resolution());
    if (!picture) {
        return nullptr;
    }
    MapSurface surface;
    surface.setFont(target.font());
    surface.setResolution(target.resolution());
    surface.setPicture(picture->image, picture->mapSize);
    DrawLabelsAndCaptions(surface, game, options);
    DrawStageCaption(surface, game);
    m_backgrounds.insert(m_backgrounds.begin(), {key, surface});
    if (m_backgrounds.size() > kBackgroundsKept) {
        m_backgrounds.pop_back();
    }
    return &m_backgrounds.front().surface;
}

QString MapLayers::redraw(MapSurface& surface, const Game& game, const ViewOptions& options) {
    const BackgroundKey key =
        BackgroundKey::of(game, options, surface.font(), surface.resolution());
    const MapSurface* drawn = background(key, surface, game, options);
    if (drawn == nullptr) {
        surface.clear(surface.mapSize().width(), surface.mapSize().height(), Qt::white);
        return MissingBitmapMessage(m_bitmaps.path(options.style));
    }
    surface.copyFrom(*drawn);
    surface.setMemo(&m_memo);
    DrawSituation(surface, game, options);
    surface.setMemo(nullptr);
    return {};
}

} // namespace wem::view
