// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowSettings.h"

#include <QMainWindow>
#include <QSettings>

namespace wem::app {

namespace {

const QString kGeometry = QStringLiteral("MainWindow/geometry");
const QString kMaximized = QStringLiteral("MainWindow/maximized");
const QString kFitToWindow = QStringLiteral("Map/fitToWindow");
const QString kZoom = QStringLiteral("Map/zoom");
const QString kDocks = QStringLiteral("MainWindow/docks");

} // namespace

std::optional<WindowState> ReadWindowState(QSettings& settings) {
    WindowState state;
    state.geometry = settings.value(kGeometry).toRect();
    if (!state.geometry.isValid()) {
        return std::nullopt;
    }
    state.maximized = settings.value(kMaximized, false).toBool();
    state.fitToWindow = settings.value(kFitToWindow, false).toBool();
    bool isNumber = false;
    const double zoom = settings.value(kZoom, 1.0).toDouble(&isNumber);
    state.zoom = isNumber && zoom > 0 ? zoom : 1.0;
    return state;
}

void WriteWindowState(QSettings& settings, const WindowState& state) {
    settings.setValue(kGeometry, state.geometry);
    settings.setValue(kMaximized, state.maximized);
    settings.setValue(kFitToWindow, state.fitToWindow);
    settings.setValue(kZoom, state.zoom);
    settings.sync();
}

void RestoreDocks(QMainWindow& window, QSettings& settings) {
    const QByteArray docks = settings.value(kDocks).toByteArray();
    if (!docks.isEmpty()) {
        window.restoreState(docks);
    }
}

void SaveDocks(const QMainWindow& window, QSettings& settings) {
    settings.setValue(kDocks, window.saveState());
}

} // namespace wem::app
