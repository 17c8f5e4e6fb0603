// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPlacement.h"

#include "map/MapView.h"

#include <algorithm>
#include <cmath>

namespace wem::app {

namespace {

// How much of the title bar must lie on a screen for the window to be dragged back.
constexpr int kTitleGrip = 64;
constexpr int kLeastTitleHeight = 8;

int scaled(int length, double zoom) {
    return static_cast<int>(std::lround(length * zoom));
}

// A hidden panel takes no room.
QSize panelOf(const WindowParts& parts) {
    return parts.panel.expandedTo(QSize(0, 0));
}

QSize frameSize(QSize client, QMargins frame) {
    return client.grownBy(frame);
}

// The screens a window lies on, as one rectangle: a window may span several.
QRect roomAround(const QRect& outer, const QList<QRect>& areas) {
    QRect room;
    for (const QRect& area : areas) {
        if (area.intersects(outer)) {
            room |= area;
        }
    }
    return room;
}

// A window larger than the area, shrunk to it and moved as little as it takes to lie
// wholly inside.
QRect shrunkInto(const QRect& client, QMargins frame, const QRect& area) {
    const QSize size = client.size().boundedTo(area.size().shrunkBy(frame));
    const QSize outer = frameSize(size, frame);
    const QPoint corner = client.topLeft() - QPoint(frame.left(), frame.top());
    const int left = std::clamp(corner.x(), area.left(), area.right() + 1 - outer.width());
    const int top = std::clamp(corner.y(), area.top(), area.bottom() + 1 - outer.height());
    return {QPoint(left + frame.left(), top + frame.top()), size};
}

} // namespace

QSize WindowSizeAt(const WindowParts& parts, double zoom) {
    const QSize panel = panelOf(parts);
    return parts.chrome + QSize(scaled(parts.map.width(), zoom) + panel.width(),
                                std::max(scaled(parts.map.height(), zoom), panel.height()));
}

WindowFit FitWindow(const WindowParts& parts, QSize room) {
    const QSize actual = WindowSizeAt(parts, 1.0);
    if (actual.width() <= room.width() && actual.height() <= room.height()) {
        return {false, 1.0, actual};
    }
    const double across =
        static_cast<double>(room.width() - parts.chrome.width() - panelOf(parts).width()) /
        parts.map.width();
    const double down =
        static_cast<double>(room.height() - parts.chrome.height()) / parts.map.height();
    const double zoom = std::clamp(std::min(across, down), MapView::kSmallestZoom, 1.0);
    return {true, zoom, WindowSizeAt(parts, zoom).boundedTo(room)};
}

QRect PlaceInside(QSize client, QMargins frame, const QRect& area, int corner) {
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = client.boundedTo(room);
    const QSize outer = frameSize(size, frame);
    const int left =
        std::max(area.left(), std::min(area.left() + corner, area.right() + 1 - outer.width()));
    const int top =
        std::max(area.top(), std::min(area.top() + corner, area.bottom() + 1 - outer.height()));
    return {QPoint(left + frame.left(), top + frame.top()), size};
}

QRect BroughtOnScreen(const QRect& client, QMargins frame, const QList<QRect>& areas, int corner) {
    const QRect outer = client.marginsAdded(frame);
    const QRect title(outer.topLeft(),
                      QSize(outer.width(), std::max(frame.top(), kLeastTitleHeight)));
    for (const QRect& area : areas) {
        const QRect reachable = title & area;
        if (reachable.width() >= std::min(kTitleGrip, title.width()) && !reachable.isEmpty()) {
            const QSize room = roomAround(outer, areas).size();
            return outer.width() <= room.width() && outer.height() <= room.height()
                       ? client
                       : shrunkInto(client, frame, area);
        }
    }
    return areas.isEmpty() ? client : PlaceInside(client.size(), frame, areas.first(), corner);
}

} // namespace wem::app
