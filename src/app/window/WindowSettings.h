#pragma once

// The main window's own settings, kept through QSettings apart from wem.ini: its place and
// size in the normal state, whether it was maximised, and the map's zoom.
//
// Keys: MainWindow/geometry (the client rectangle), MainWindow/maximized, Map/fitToWindow,
// Map/zoom.

#include <QRect>
#include <optional>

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

} // namespace wem::app
