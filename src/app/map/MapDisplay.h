// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// picMap in its zoomable view, and the drawing of the open game on it: RedrawMap draws the
// situation at the scale the view shows it; at the map's own size (what Export, Copy and
// Print take) it is drawn when first wanted. It also keeps which province each map pixel
// shows, for the hit test and the outlines over the map.

#include "game/ViewOptions.h"
#include "map/PlaceShapes.h"
#include "model/ProvinceIndex.h"
#include "view/MapLayers.h"
#include "view/MapSurface.h"

#include <QObject>
#include <functional>
#include <optional>

namespace wem::app {

class GameDocument;
class MapPicture;
class MapView;

class MapDisplay : public QObject {
    Q_OBJECT
public:
    // The map follows the document's situation, drawn with the options as they stand.
    MapDisplay(GameDocument& document, std::function<ViewOptions()> options, QObject* parent);

    MapPicture* picture() const { return picMap; }
    MapView* view() const { return m_view; }
    const view::MapSurface& surface() const { return m_surface; }
    const PlaceShapes& placeShapes() const { return m_placeShapes; }
    // The map at the bitmap's size exactly as the last RedrawMap left it, drawn now when it
    // was not yet.
    const QImage& image();
    // While `showsFrames` says so (an animation plays) the view keeps the frames it shows.
    void setShowsFrames(std::function<bool()> showsFrames) {
        m_showsFrames = std::move(showsFrames);
    }

    void RedrawMap();
    // Until this is called (while the window is made and placed) RedrawMap takes only the
    // map's size, so that the first map is drawn once, at the scale it is shown at: from
    // now on RedrawMap draws it at once. Draws the map as shown.
    void startDrawing();
    // Reads the province picture; without a usable one clicks go to the nearest label or
    // unit point, which is said once here.
    void LoadProvinceIndex();

signals:
    // The map was drawn again.
    void redrawn();
    // The province picture was read (nullptr: there is none to use).
    void provinceIndexLoaded(const ProvinceIndex* index);

private:
    void drawShownMap();
    void tellDrawError(const QString& error);

    GameDocument& m_document;
    std::function<ViewOptions()> m_options;
    std::function<bool()> m_showsFrames;
    view::MapLayers m_layers;
    view::MapSurface m_surface;
    view::MapSurface m_sharpSurface;
    std::optional<ProvinceIndex> m_provinceIndex;
    PlaceShapes m_placeShapes;
    QSize m_mapSize;
    bool m_imageDrawn = false;
    bool m_drawing = false;
    QString m_lastDrawError;
    MapPicture* picMap;
    MapView* m_view;
};

} // namespace wem::app
