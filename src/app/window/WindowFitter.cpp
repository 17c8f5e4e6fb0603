// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowFitter.h"

#include "map/MapPicture.h"
#include "map/MapView.h"
#include "window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace wem::app {

namespace {

// A window manager's frame as most draw it, until the real one is known.
const QMargins kLikelyFrame(4, 30, 4, 4);
constexpr int kFrameLookMs = 20;
constexpr qint64 kFrameWaitMs = 1000;

QList<QRect> availableAreas() {
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

} // namespace

WindowFitter::WindowFitter(QMainWindow& window, MapView& view, QWidget& panel, int corner)
    : QObject(&window), m_window(window), m_view(view), m_panel(panel), m_corner(corner) {
    setObjectName(QStringLiteral("windowFitter"));
    m_frameWait.setInterval(kFrameLookMs);
    connect(&m_frameWait, &QTimer::timeout, this, &WindowFitter::lookForFrame);
    m_window.installEventFilter(this);
}

QMargins WindowFitter::frameMargins() const {
    const QWindow* handle = m_window.windowHandle();
    const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
    return known.isNull() ? kLikelyFrame : known;
}

QRect WindowFitter::availableArea() const {
    const QScreen* screen = m_window.screen();
    return (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The window's client size around the central widget: menu bar, toolbar, status bar.
QSize WindowFitter::chrome() const {
    m_window.centralWidget()->layout()->activate();
    m_window.layout()->activate();
    const QSize around = m_window.sizeHint() - m_window.centralWidget()->sizeHint();
    return {std::max(0, around.width()), std::max(0, around.height())};
}

void WindowFitter::placeByRule(const QRect& area) {
    const QMargins frame = frameMargins();
    m_guessedFrame = frame;
    m_ruleArea = area;
    const QSize panel = m_panel.isVisibleTo(&m_window) ? m_panel.sizeHint() : QSize();
    const WindowParts parts{chrome(), m_view.picture()->mapSize(), panel};
    const WindowFit fit = FitWindow(parts, area.size().shrunkBy(frame));
    m_window.setGeometry(PlaceInside(fit.client, frame, area, m_corner));
    if (fit.fitted) {
        m_view.fitAt(fit.zoom);
    } else {
        m_view.actualSize();
    }
}

void WindowFitter::openAt(const std::optional<WindowState>& remembered) {
    m_placedByRule = !remembered.has_value();
    if (m_placedByRule) {
        placeByRule(availableArea());
        return;
    }
    m_guessedFrame = frameMargins();
    m_remembered = remembered->geometry;
    m_window.setGeometry(BroughtOnScreen(m_remembered, m_guessedFrame, availableAreas(), m_corner));
    if (remembered->fitToWindow) {
        m_view.fitAt(remembered->zoom);
    } else {
        m_view.setZoom(remembered->zoom);
    }
    if (remembered->maximized) {
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    }
}

WindowState WindowFitter::state() const {
    return {m_window.normalGeometry(), m_window.isMaximized(), m_view.fitsWindow(), m_view.zoom()};
}

// The map's width is taken before the panel changes: showing it squeezes a fitted map.
void WindowFitter::showPanel(bool shown) {
    if (m_panel.isVisibleTo(&m_window) == shown) {
        return;
    }
    const int map = m_view.sizeFor(m_view.zoom()).width();
    m_panel.setVisible(shown);
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const int panel = shown ? m_panel.sizeHint().width() : 0;
    const int room = availableArea().width() - frameMargins().left() - frameMargins().right();
    m_window.resize(std::min(room, chrome().width() + map + panel), m_window.height());
}

// The frame is known once the window manager has put it around the shown window: at once
// on some platforms, on X11 a moment later and without any event. It is looked for during
// the first second after the window is shown; a start-up fit made with a guessed frame is
// then made again with it, and the remembered place is brought on screen again.
bool WindowFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Show && !m_framed &&
        !m_frameWait.isActive()) {
        m_frameWaitStart.start();
        m_frameWait.start();
        QMetaObject::invokeMethod(this, &WindowFitter::lookForFrame, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowFitter::lookForFrame() {
    const QWindow* handle = m_window.windowHandle();
    const bool known = handle != nullptr && !handle->frameMargins().isNull();
    if (!known && !m_frameWaitStart.hasExpired(kFrameWaitMs)) {
        return;
    }
    m_frameWait.stop();
    m_framed = true;
    if (known && handle->frameMargins() != m_guessedFrame) {
        placeAgain();
    }
}

void WindowFitter::placeAgain() {
    if (m_window.windowState() != Qt::WindowNoState) {
        return;
    }
    if (m_placedByRule) {
        placeByRule(m_ruleArea);
    } else {
        m_window.setGeometry(
            BroughtOnScreen(m_remembered, frameMargins(), availableAreas(), m_corner));
    }
}

} // namespace wem::app
