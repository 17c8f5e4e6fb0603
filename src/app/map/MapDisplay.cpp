// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapDisplay.h"

#include "document/GameDocument.h"
#include "game/Questions.h"
#include "map/MapPicture.h"
#include "map/MapView.h"
#include "view/Fonts.h"

namespace wem::app {

MapDisplay::MapDisplay(GameDocument& document, std::function<ViewOptions()> options,
                       QObject* parent)
    : QObject(parent), m_document(document), m_options(std::move(options)),
      m_showsFrames([] { return false; }), m_layers(document.programFolder()),
      m_placeShapes(document.game()), m_mapSize(m_surface.mapSize()), picMap(new MapPicture),
      m_view(new MapView(picMap)) {
    m_surface.setFont(view::MapFont());
    m_sharpSurface.setFont(view::MapFont());
    connect(&m_document, &GameDocument::situationChanged, this, &MapDisplay::RedrawMap);
    connect(m_view, &MapView::sharpImageWanted, this, &MapDisplay::drawShownMap);
}

// A bitmap that cannot be read leaves the map's size as it was (a blank surface's at first).
void MapDisplay::RedrawMap() {
    m_imageDrawn = false;
    m_mapSize = m_layers.bitmapSize(m_options().style).value_or(m_mapSize);
    picMap->setImage(m_mapSize, [this] { return image(); });
    if (m_drawing) {
        drawShownMap();
    }
    emit redrawn();
}

void MapDisplay::startDrawing() {
    m_drawing = true;
    drawShownMap();
}

const QImage& MapDisplay::image() {
    if (!m_imageDrawn) {
        m_imageDrawn = true;
        tellDrawError(m_layers.redraw(m_surface, m_document.game(), m_options()));
    }
    return m_surface.image();
}

void MapDisplay::tellDrawError(const QString& error) {
    if (!error.isEmpty() && error != m_lastDrawError) {
        m_document.questions().tell(error.toStdString(), Questions::Icon::Critical);
    }
    m_lastDrawError = error;
}

// At the map's own size the picture draws it itself; at another scale it is drawn here, for
// the part the view shows and a margin.
void MapDisplay::drawShownMap() {
    if (m_showsFrames()) {
        return;
    }
    if (picMap->sharpScale() == 1.0) {
        picMap->image();
        return;
    }
    if (!picMap->wantsSharpImage()) {
        return;
    }
    const double scale = picMap->sharpScale();
    const QRect part = picMap->wantedSharpPart();
    // The picture shown is given back first, so that the surface draws into the same
    // buffer again rather than keep a second one at the view's scale.
    picMap->setSharpImage(QImage(), scale);
    m_sharpSurface.setResolution(scale);
    tellDrawError(m_layers.redraw(m_sharpSurface, m_document.game(), m_options(), part));
    picMap->setSharpImage(m_sharpSurface.image(), scale, m_sharpSurface.origin());
}

void MapDisplay::LoadProvinceIndex() {
    const std::string folder = m_document.programFolder().toStdString();
    m_provinceIndex.reset();
    if (HasProvinceIndex(folder)) {
        auto loaded = wem::LoadProvinceIndex(folder, m_document.game());
        if (auto* index = std::get_if<ProvinceIndex>(&loaded)) {
            m_provinceIndex = std::move(*index);
        } else {
            m_document.questions().tell(
                "The province picture cannot be used: a map click picks the nearest label or "
                "unit point.\r" +
                    std::get<FileError>(loaded).message(),
                Questions::Icon::Exclamation);
        }
    }
    const ProvinceIndex* index = m_provinceIndex ? &*m_provinceIndex : nullptr;
    m_placeShapes.setProvinceIndex(index);
    emit provinceIndexLoaded(index);
}

} // namespace wem::app
