// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fits the main window to its screen: at start-up inside the screen's available area
// (where it was left, or by the rule of WindowPlacement), again once the window manager
// has framed it, and narrower or wider as the panel beside the map is hidden or shown.

#include "window/WindowSettings.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QTimer>
#include <optional>

class QMainWindow;
class QWidget;

namespace wem::app {

class MapView;

class WindowFitter : public QObject {
    Q_OBJECT
public:
    // `panel` is the place of the panels beside the map view.
    WindowFitter(QMainWindow& window, MapView& view, QWidget& panel, int corner);

    // Before the window is first shown: as remembered, or by the rule when nothing is.
    void openAt(const std::optional<WindowState>& remembered);
    // The rule: inside the area (a screen's available geometry) with the window's frame,
    // at actual size when the map and the panel fit, otherwise with the map fitted.
    void placeByRule(const QRect& area);
    WindowState state() const;

    // Hides or shows the panel; a window in its normal state narrows to the map or widens
    // by the panel, at the map's current zoom.
    void showPanel(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookForFrame();
    void placeAgain();
    QMargins frameMargins() const;
    QSize chrome() const;
    QRect availableArea() const;

    QMainWindow& m_window;
    MapView& m_view;
    QWidget& m_panel;
    int m_corner;
    bool m_placedByRule = false;
    bool m_framed = false;
    QTimer m_frameWait;
    QElapsedTimer m_frameWaitStart;
    // The frame the window was placed with before the real one was known, and the area.
    QMargins m_guessedFrame;
    QRect m_ruleArea;
    // The place and size the window was left at, which it keeps where it fits the screen.
    QRect m_remembered;
};

} // namespace wem::app
