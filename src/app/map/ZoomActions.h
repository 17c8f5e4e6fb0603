// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Map menu's zoom commands for the map's view: Fit to window is checked while the map
// follows the window's size; Actual size, Zoom in and Zoom out set a zoom factor and end
// it. lblZoom in the status bar shows the zoom.

#include <QObject>

class QAction;
class QLabel;
class QMenu;

namespace wem::app {

class MapView;

class ZoomActions : public QObject {
    Q_OBJECT
public:
    // Adds the items to `mapMenu`, acting on `view`.
    ZoomActions(QMenu& mapMenu, MapView& view);

    QLabel* zoomLabel() const { return lblZoom; }

private:
    void createActions(QMenu& mapMenu);
    void showZoom();

    MapView& m_view;
    QAction* mnuMapFitToWindow;
    QAction* mnuMapActualSize;
    QAction* mnuMapZoomIn;
    QAction* mnuMapZoomOut;
    QLabel* lblZoom;
};

} // namespace wem::app
