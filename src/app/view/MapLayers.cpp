// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapLayers.h"

#include "view/RedrawMap.h"

#include <algorithm>
#include <atomic>

namespace wem::view {

namespace {

// The current background and the one before (another style or situation).
constexpr std::size_t kKeptAtBitmapSize = 2;

// A name no other background drawn by any layers had, so that a surface never takes
// another's pieces away.
qint64 newBackgroundName() {
    static std::atomic<qint64> last{0};
    return ++last;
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
    if (m_backgrounds.size() >= kKeptAtBitmapSize) {
        m_backgrounds.resize(kKeptAtBitmapSize - 1);
    }
    const QImage* bitmap = m_bitmaps.bitmap(options.style);
    if (bitmap == nullptr) {
        return nullptr;
    }
    MapSurface surface;
    surface.setFont(target.font());
    surface.setPicture(*bitmap, bitmap->size());
    DrawLabelsAndCaptions(surface, game, options);
    DrawStageCaption(surface, game);
    m_backgrounds.insert(m_backgrounds.begin(), {key, surface});
    return &m_backgrounds.front().surface;
}

QString MapLayers::missingBitmap(MapSurface& surface, MapStyle style) {
    surface.clear(surface.mapSize().width(), surface.mapSize().height(), Qt::white);
    return MissingBitmapMessage(m_bitmaps.path(style));
}

void MapLayers::drawSituation(MapSurface& surface, const Game& game, const ViewOptions& options) {
    surface.setMemo(&m_memo);
    DrawSituation(surface, game, options);
    surface.setMemo(nullptr);
}

QString MapLayers::redrawAtBitmapSize(MapSurface& surface, const Game& game,
                                      const ViewOptions& options) {
    const BackgroundKey key = BackgroundKey::of(game, options, surface.font(), 1.0);
    const MapSurface* drawn = background(key, surface, game, options);
    if (drawn == nullptr) {
        return missingBitmap(surface, options.style);
    }
    surface.copyFrom(*drawn);
    drawSituation(surface, game, options);
    return {};
}

// The background is drawn again only for another part or situation; otherwise the last
// situation's pieces are taken away.
QString MapLayers::redrawPart(MapSurface& surface, const Game& game, const ViewOptions& options,
                              const QRect& wanted) {
    const QImage* bitmap = m_bitmaps.bitmap(options.style);
    if (bitmap == nullptr) {
        return missingBitmap(surface, options.style);
    }
    const QRect part = PartToDraw(bitmap->size(), surface.resolution(), wanted);
    PartBackground under{BackgroundKey::of(game, options, surface.font(), surface.resolution()),
                         part};
    const bool kept = m_partBackground && m_partBackground->key == under.key &&
                      m_partBackground->part == part &&
                      surface.restoreUnderPieces(m_partBackground->name);
    if (!kept) {
        surface.setPicturePart(*bitmap, part);
        DrawLabelsAndCaptions(surface, game, options);
        DrawStageCaption(surface, game);
        under.name = newBackgroundName();
        m_partBackground = std::move(under);
    }
    surface.keepUnderPieces(m_partBackground->name);
    drawSituation(surface, game, options);
    return {};
}

std::optional<QSize> MapLayers::bitmapSize(MapStyle style) {
    const QImage* bitmap = m_bitmaps.bitmap(style);
    if (bitmap == nullptr) {
        return std::nullopt;
    }
    return bitmap->size();
}

QString MapLayers::redraw(MapSurface& surface, const Game& game, const ViewOptions& options,
                          const QRect& part) {
    if (surface.resolution() == 1.0) {
        return redrawAtBitmapSize(surface, game, options);
    }
    return redrawPart(surface, game, options, part);
}

} // namespace wem::view
