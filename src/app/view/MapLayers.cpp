// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapLayers.h"

#include "view/RedrawMap.h"

#include <algorithm>

namespace wem::view {

namespace {

// At the bitmap's size (the persistent map): the current background and the one before
// (another style or situation). At the view's scale, whatever it is, only the current
// one: at the largest zoom it takes 60 MB.
constexpr int kKeptAtBitmapSize = 2;
constexpr int kKeptAtOtherResolutions = 1;

int keptAt(double resolution) {
    return resolution == 1.0 ? kKeptAtBitmapSize : kKeptAtOtherResolutions;
}

} // namespace

const MapSurface* MapLayers::background(const BackgroundKey& key, const MapSurface& target,
                                        const Game& game, const ViewOptions& options) {
    const auto kept = std::find_if(m_backgrounds.begin(), m_backgrounds.end(),
                                   [&key](const Background& b) { return b.key == key; });
    if (kept != m_backgrounds.end()) {
        std::rotate(m_backgrounds.begin(), kept, kept + 1);
        return &m_backgrounds.front().surface;
    }
    makeRoomFor(target.resolution());
    MapSurface surface;
    surface.setFont(target.font());
    surface.setResolution(target.resolution());
    if (!takePicture(surface, options.style)) {
        return nullptr;
    }
    DrawLabelsAndCaptions(surface, game, options);
    DrawStageCaption(surface, game);
    m_backgrounds.insert(m_backgrounds.begin(), {key, surface});
    return &m_backgrounds.front().surface;
}

// The scaled picture is the surface's alone then, so drawing on it copies nothing.
bool MapLayers::takePicture(MapSurface& surface, MapStyle style) {
    const std::optional<MapBitmaps::Picture> picture =
        m_bitmaps.picture(style, surface.resolution());
    if (!picture) {
        return false;
    }
    surface.setPicture(picture->image, picture->mapSize);
    return true;
}

// Before a new background is drawn, the oldest of its kind (at the bitmap's size, or at
// any scale of the view) beyond their number go, the most recently used first.
void MapLayers::makeRoomFor(double resolution) {
    const bool atBitmapSize = resolution == 1.0;
    int sameKind = 0;
    std::erase_if(m_backgrounds, [&](const Background& b) {
        return (b.surface.resolution() == 1.0) == atBitmapSize && ++sameKind >= keptAt(resolution);
    });
}

std::optional<QSize> MapLayers::bitmapSize(MapStyle style) {
    const std::optional<MapBitmaps::Picture> picture = m_bitmaps.picture(style, 1.0);
    if (!picture) {
        return std::nullopt;
    }
    return picture->mapSize;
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
