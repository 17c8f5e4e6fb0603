// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While orders, retreats or adjustments are entered, the lines entered so far are drawn
// over the map as the season animation draws a season, a line the resolution's checks
// would refuse in the warning colour, with the units still without an order picked out;
// View > Show orders turns it off and on. It lies over picMap as a child widget that takes
// no mouse events, so it is never part of the map's picture that Export, Copy and Print
// take.

#include "animation/OrderMarks.h"
#include "game/ViewOptions.h"
#include "map/MapMode.h"
#include "view/MapSurface.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QSettings;

namespace wem::app {

class MapPicture;
class OrderLinesPanel;

class OrderMarksOverlay : public QWidget {
    Q_OBJECT
public:
    // The panels of the three stages, whose checks of their lines mark the lines and the
    // units without an order.
    struct Panels {
        const OrderLinesPanel* orders;
        const OrderLinesPanel* retreats;
        const OrderLinesPanel* adjustments;
    };

    // `mode` reads the menus' check marks, `style` the Map menu's style.
    OrderMarksOverlay(const Game& game, MapPicture& picMap, Panels panels,
                      std::function<MapMode()> mode, std::function<MapStyle()> style);

    // View > Show orders, checked unless the window's settings say otherwise.
    QAction* showAction() const { return mnuViewShowOrders; }
    void readSettings(const QSettings& settings);
    void writeSettings(QSettings& settings) const;

    // The lines, their checks, the situation, the mode or the style changed: drawn again at
    // once.
    void refresh();

    // What is drawn now: nothing while no stage is entered or Show orders is off.
    const std::optional<OrderMarks>& marks();
    // The marks as painted over the map at the view's sharpness; null when nothing is drawn.
    // Above the bitmap's size it holds the part of the map the view shows and a margin.
    const QImage& picture();
    // Where the picture lies on the whole map at that sharpness (device pixels).
    QPoint pictureOrigin() const { return m_surface.origin(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<EntryStage> enteredStage() const;
    const OrderLinesPanel& panelOf(EntryStage stage) const;
    void compose();

    const Game& m_game;
    MapPicture& m_picMap;
    Panels m_panels;
    std::function<MapMode()> m_mode;
    std::function<MapStyle()> m_style;
    QAction* mnuViewShowOrders;
    bool m_stale = true;
    std::optional<OrderMarks> m_marks;
    view::MapSurface m_surface;
    QImage m_picture;
    double m_resolution = 0;
    // The part of the map composed at the resolution (device pixels); null: the whole.
    QRect m_part;
};

} // namespace wem::app
