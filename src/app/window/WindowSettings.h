// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's own settings, kept through QSettings apart from wem.ini: its place and
// size in the normal state, whether it was maximised, and the map's zoom.
//
// Keys: MainWindow/geometry (the client rectangle), MainWindow/maximized, Map/fitToWindow,
// Map/zoom, and MainWindow/docks (which panes are shown, and where).

#include <QRect>
#include <optional>

class QMainWindow;
class QSettings;

namespace wem::app {

struct WindowState {
    QRect geometry;
    bool maximized = false;
    bool fitToWindow = false;
    double zoom = 1.0;
};

// Nothing before the first close, or when the remembered rectangle is of no use.
std::optional<WindowState> ReadWindowState(QSettings& settings);
void WriteWindowState(QSettings& settings, const WindowState& state);

// The panes as they were left (QMainWindow::saveState); before the first close they stay as
// the window made them.
void RestoreDocks(QMainWindow& window, QSettings& settings);
void SaveDocks(const QMainWindow& window, QSettings& settings);

} // namespace wem::app
