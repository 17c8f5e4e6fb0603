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
      m_placeShapes(document.game()), picMap(new MapPicture), m_view(new MapView(picMap)) {
    m_surface.setFont(view::MapFont());
    m_sharpSurface.setFont(view::MapFont());
    connect(&m_document, &GameDocument::situationChanged, this, &MapDisplay::RedrawMap);
    connect(m_view, &MapView::sharpImageWanted, this, &MapDisplay::drawSharpMap);
}

void MapDisplay::RedrawMap() {
    const QString error = m_layers.redraw(m_surface, m_document.game(), m_options());
    picMap->setImage(m_surface.image());
    drawSharpMap();
    if (!error.isEmpty() && error != m_lastDrawError) {
        m_document.questions().tell(error.toStdString(), Questions::Icon::Critical);
    }
    m_lastDrawError = error;
    emit redrawn();
}

// While the map is shown at another scale than its own, it is drawn again at that scale,
// for the part the view shows and a margin.
void MapDisplay::drawSharpMap() {
    if (!picMap->wantsSharpImage() || m_showsFrames()) {
        return;
    }
    const double scale = picMap->sharpScale();
    const QRect part = picMap->wantedSharpPart();
    // The picture shown is given back first, so that the surface draws into the same
    // buffer again rather than keep a second one at the view's scale.
    picMap->setSharpImage(QImage(), scale);
    m_sharpSurface.setResolution(scale);
    m_layers.redraw(m_sharpSurface, m_document.game(), m_options(), part);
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
