// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real mouse events on the main window's map picture, aimed at a province's points, so a
// test goes through picMap's event handlers and the window's routing as a user's mouse
// does.

#include "MainWindow.h"
#include "document/GameDocument.h"
#include "map/MapPicture.h"
#include "model/Lookups.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace wem::test {

class MapMouse {
public:
    explicit MapMouse(app::MainWindow& window) : m_window(window) {}

    // The pixel of a province's unit point, or of its label point.
    QPoint unitPoint(const char* abbrev) const { return pixelAt(abbrev, false); }
    QPoint labelPoint(const char* abbrev) const { return pixelAt(abbrev, true); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        m_held = button;
        send(QEvent::MouseButtonPress, at, button, modifiers);
    }
    void moveTo(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoModifier); }
    void release(QPoint at) {
        const Qt::MouseButton button = m_held;
        m_held = Qt::NoButton;
        send(QEvent::MouseButtonRelease, at, button, Qt::NoModifier);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(at, button, modifiers);
        release(at);
    }
    // A press and release, then the double click and its release, as the platform sends
    // them.
    void doubleClick(QPoint at) {
        click(at);
        m_held = Qt::LeftButton;
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::NoModifier);
        release(at);
    }
    void drag(QPoint from, QPoint to) {
        press(from);
        moveTo(to);
        release(to);
    }

    // Clicks a unit's place (or a province's) by its abbreviation.
    void click(const char* abbrev, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        click(unitPoint(abbrev), Qt::LeftButton, modifiers);
    }

private:
    QPoint pixelAt(const char* abbrev, bool label) const {
        const Game& game = m_window.document().game();
        const int p = FindProvince(game, abbrev);
        EXPECT_NE(p, 0) << abbrev;
        const Province& province = game.provinces[p];
        const QSize size = m_window.mapPicture()->size();
        const float x = label ? province.x1 : province.x2;
        const float y = label ? province.y1 : province.y2;
        return {static_cast<int>(std::lround(x * size.width())),
                static_cast<int>(std::lround(y * size.height()))};
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers) {
        QWidget* picture = m_window.mapPicture();
        const Qt::MouseButtons held = m_held == Qt::NoButton ? Qt::MouseButtons() : m_held;
        QMouseEvent event(type, QPointF(at), QPointF(picture->mapToGlobal(at)), button, held,
                          modifiers);
        QCoreApplication::sendEvent(picture, &event);
    }

    app::MainWindow& m_window;
    Qt::MouseButton m_held = Qt::NoButton;
};

} // namespace wem::test
