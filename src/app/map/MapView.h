// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map's view: picMap in a scroll area, shown at a zoom factor from 25 % to 400 %, or
// fitted to the view with its aspect ratio kept. The zoom commands step through fixed
// levels, Ctrl+wheel by a quarter a notch. Zooming keeps the map point under the pointer
// (Ctrl+wheel) or at the view's centre (the zoom commands) in place.

#include <QScrollArea>
#include <QTimer>
#include <array>

namespace wem::app {

class MapPicture;

class MapView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double kSmallestZoom = 0.25;
    static constexpr double kLargestZoom = 4.0;
    static constexpr double kZoomStep = 1.25;
    // What Zoom in and Zoom out step through, as image viewers do: 100 % and 200 % are on
    // the way.
    static constexpr std::array<double, 16> kZoomLevels = {
        0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    // The first level beyond the zoom upwards or downwards (the last one when none is), so
    // that a zoom between levels (fitted, or reached by the wheel) goes to the nearest level
    // in that direction.
    static double nextZoomLevel(double zoom, bool upwards);

    explicit MapView(MapPicture* picture, QWidget* parent = nullptr);

    MapPicture* picture() const { return picMap; }
    double zoom() const;
    bool fitsWindow() const { return m_fit; }

    // A zoom factor (bounded), keeping the map point at the view's centre; ends fitting.
    void setZoom(double zoom);
    // Fitting follows the view's size from now on, or ends at the zoom it reached.
    void setFitToWindow(bool fit);
    // Fitting, at the zoom the window was sized for: a view not shown yet takes it at once,
    // so that the map is drawn at its scale before the first paint; being shown mends any
    // difference.
    void fitAt(double zoom);
    void zoomIn();
    void zoomOut();
    void actualSize();
    // Multiplies the zoom, keeping the map point at `anchor` (viewport pixels) in place.
    void zoomBy(double factor, QPointF anchor);

    // The zoom at which the whole map fills a view of the given size.
    double fitZoom(QSize viewSize) const;
    // The view's size that shows the whole map at the zoom.
    QSize sizeFor(double zoom) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The zoom or the fitting changed (the status bar and the menu follow).
    void zoomChanged();
    // The map is shown at a scale for which the window should draw a sharper picture;
    // after a resize it comes once the resizing has paused.
    void sharpImageWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyZoom(double zoom, QPointF anchor);
    void fit();

    MapPicture* picMap;
    bool m_fit = false;
    QTimer m_resizePause;
};

} // namespace wem::app
