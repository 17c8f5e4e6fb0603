// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window opens and how large: inside a screen's available area with its
// frame, at actual size when the map and the panel fit there, otherwise with the map
// scaled down to fit. Sizes are the window's client area unless said otherwise.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace wem::app {

struct WindowParts {
    QSize chrome; // around the map and the panel: menu bar, toolbar, status bar
    QSize map;    // the map at actual size
    QSize panel;  // the panel place as it likes to be; none (or 0 x 0) when hidden
};

struct WindowFit {
    bool fitted = false; // the map is scaled to fit the window
    double zoom = 1.0;
    QSize client;
};

// The window's size for the map at a zoom beside the panel.
QSize WindowSizeAt(const WindowParts& parts, double zoom);

// At actual size when everything fits in `room`, otherwise the map at the largest zoom that
// fits (at least the view's smallest); a panel taller than the room gets the room's height.
WindowFit FitWindow(const WindowParts& parts, QSize room);

// The client rectangle whose frame starts `corner` pixels from the area's top-left corner,
// moved back and shrunk where it would leave the area.
QRect PlaceInside(QSize client, QMargins frame, const QRect& area, int corner);

// A remembered client rectangle stays where it is while its title bar can be reached on one
// of the areas and it is no larger than the areas it lies on; a larger one is shrunk to the
// area of its title bar and moved inside it. Otherwise it is placed inside the first area.
QRect BroughtOnScreen(const QRect& client, QMargins frame, const QList<QRect>& areas, int corner);

} // namespace wem::app
