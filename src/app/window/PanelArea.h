// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The place of the panels beside the map: as high as the window lets it be, and scrolled
// only when the window is lower than the panel shown needs; the scroll bar then takes its
// width from the map.

#include <QScrollArea>
#include <QScrollBar>

namespace wem::app {

class PanelArea : public QScrollArea {
public:
    // `panels` keeps its fixed width.
    explicit PanelArea(QWidget* panels) {
        setObjectName(QStringLiteral("panelArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setWidget(panels);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    }

    QSize sizeHint() const override {
        const QScrollBar* bar = verticalScrollBar();
        const int barWidth = bar->maximum() > bar->minimum() ? bar->sizeHint().width() : 0;
        return {widget()->width() + barWidth, widget()->sizeHint().height()};
    }
    QSize minimumSizeHint() const override {
        return {sizeHint().width(), QScrollArea::minimumSizeHint().height()};
    }
};

} // namespace wem::app
