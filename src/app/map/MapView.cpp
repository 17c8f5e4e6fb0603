// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapView.h"

#include "map/MapPicture.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace wem::app {

namespace {

constexpr int kResizePauseMs = 80;
constexpr double kWheelNotch = 120.0;
// A zoom this close to a level is at the level.
constexpr double kSameZoom = 1e-6;

double bounded(double zoom) {
    return std::clamp(zoom, MapView::kSmallestZoom, MapView::kLargestZoom);
}

} // namespace

MapView::MapView(MapPicture* picture, QWidget* parent) : QScrollArea(parent), picMap(picture) {
    setObjectName(QStringLiteral("mapView"));
    setFrameShape(QFrame::NoFrame);
    // A map smaller than the view (fitted in a wide window, or zoomed out) stands in the
    // middle of it, as in an image viewer, not in a corner with a gap to the panel.
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setWidget(picMap);
    m_resizePause.setSingleShot(true);
    m_resizePause.setInterval(kResizePauseMs);
    connect(&m_resizePause, &QTimer::timeout, this, &MapView::sharpImageWanted);
    connect(picMap, &MapPicture::sharpImageMissing, this, [this] {
        if (!m_resizePause.isActive()) {
            m_resizePause.start();
        }
    });
    // Scrolled beyond the sharper picture, the next is drawn before the view is painted.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (picMap->sharpImageScrolledOff()) {
                emit sharpImageWanted();
            }
        });
    }
}

double MapView::zoom() const {
    return picMap->zoom();
}

QSize MapView::sizeFor(double zoom) const {
    const QSize map = picMap->mapSize();
    return {static_cast<int>(std::lround(map.width() * zoom)),
            static_cast<int>(std::lround(map.height() * zoom))};
}

double MapView::fitZoom(QSize viewSize) const {
    const QSize map = picMap->mapSize();
    if (map.isEmpty()) {
        return 1.0;
    }
    return bounded(std::min(static_cast<double>(viewSize.width()) / map.width(),
                            static_cast<double>(viewSize.height()) / map.height()));
}

QSize MapView::sizeHint() const {
    return sizeFor(zoom());
}

QSize MapView::minimumSizeHint() const {
    return sizeFor(kSmallestZoom).boundedTo(QSize(160, 120));
}

// The map point under the anchor stays under it where the map is larger than the view;
// scroll bars take their new ranges as the picture takes its new size.
void MapView::applyZoom(double zoom, QPointF anchor) {
    const double old = picMap->zoom();
    const QPointF mapPoint = (anchor - QPointF(picMap->pos())) / old;
    picMap->setZoom(zoom);
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(mapPoint.x() * zoom - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(mapPoint.y() * zoom - anchor.y())));
    emit zoomChanged();
    emit sharpImageWanted();
}

void MapView::zoomBy(double factor, QPointF anchor) {
    m_fit = false;
    applyZoom(bounded(zoom() * factor), anchor);
}

void MapView::setZoom(double zoom) {
    m_fit = false;
    applyZoom(bounded(zoom), QRectF(viewport()->rect()).center());
}

double MapView::nextZoomLevel(double zoom, bool upwards) {
    if (upwards) {
        const auto level = std::find_if(kZoomLevels.begin(), kZoomLevels.end(),
                                        [zoom](double l) { return l > zoom + kSameZoom; });
        return level == kZoomLevels.end() ? kZoomLevels.back() : *level;
    }
    const auto level = std::find_if(kZoomLevels.rbegin(), kZoomLevels.rend(),
                                    [zoom](double l) { return l < zoom - kSameZoom; });
    return level == kZoomLevels.rend() ? kZoomLevels.front() : *level;
}

void MapView::zoomIn() {
    setZoom(nextZoomLevel(zoom(), true));
}

void MapView::zoomOut() {
    setZoom(nextZoomLevel(zoom(), false));
}

void MapView::actualSize() {
    setZoom(1.0);
}

void MapView::setFitToWindow(bool fit) {
    m_fit = fit;
    if (fit) {
        this->fit();
    } else {
        emit zoomChanged();
    }
}

void MapView::fitAt(double zoom) {
    m_fit = true;
    if (isVisible()) {
        fit();
    } else if (bounded(zoom) != picMap->zoom()) {
        applyZoom(bounded(zoom), QPointF());
    } else {
        emit zoomChanged();
    }
}

// A view not shown yet has no size of its own: its first resize fits the map.
void MapView::fit() {
    if (!isVisible()) {
        emit zoomChanged();
        return;
    }
    const double zoom = fitZoom(maximumViewportSize());
    if (zoom != picMap->zoom()) {
        applyZoom(zoom, QPointF());
    } else {
        emit zoomChanged();
    }
}

void MapView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (m_fit) {
        const double zoom = fitZoom(maximumViewportSize());
        if (zoom != picMap->zoom()) {
            picMap->setZoom(zoom);
            emit zoomChanged();
            m_resizePause.start();
        }
    }
}

void MapView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (m_fit) {
        fit();
    }
}

void MapView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 0) {
        zoomBy(std::pow(kZoomStep, notches), event->position());
    }
    event->accept();
}

} // namespace wem::app
