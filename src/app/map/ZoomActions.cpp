// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/ZoomActions.h"

#include "map/MapView.h"
#include "window/MenuItem.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cmath>

namespace wem::app {

ZoomActions::ZoomActions(QMenu& mapMenu, MapView& view)
    : QObject(&mapMenu), m_view(view), lblZoom(new QLabel) {
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    createActions(mapMenu);
    connect(mnuMapFitToWindow, &QAction::triggered, &m_view, &MapView::setFitToWindow);
    connect(mnuMapActualSize, &QAction::triggered, &m_view, &MapView::actualSize);
    connect(mnuMapZoomIn, &QAction::triggered, &m_view, &MapView::zoomIn);
    connect(mnuMapZoomOut, &QAction::triggered, &m_view, &MapView::zoomOut);
    connect(&m_view, &MapView::zoomChanged, this, &ZoomActions::showZoom);
}

void ZoomActions::createActions(QMenu& mapMenu) {
    mnuMapFitToWindow = AddMenuItem(mapMenu, "mnuMapFitToWindow", tr("&Fit to window"), true);
    mnuMapFitToWindow->setStatusTip(tr("Scale the map to the window"));
    mnuMapActualSize = AddMenuItem(mapMenu, "mnuMapActualSize", tr("&Actual size"));
    mnuMapActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuMapActualSize->setStatusTip(tr("Show the map at its own size"));
    mnuMapZoomIn = AddMenuItem(mapMenu, "mnuMapZoomIn", tr("Zoom &in"));
    mnuMapZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    mnuMapZoomIn->setStatusTip(tr("Show the map larger"));
    mnuMapZoomOut = AddMenuItem(mapMenu, "mnuMapZoomOut", tr("Zoom o&ut"));
    mnuMapZoomOut->setShortcut(QKeySequence::ZoomOut);
    mnuMapZoomOut->setStatusTip(tr("Show the map smaller"));
}

void ZoomActions::showZoom() {
    mnuMapFitToWindow->setChecked(m_view.fitsWindow());
    lblZoom->setText(tr("Zoom %1 %").arg(std::lround(m_view.zoom() * 100)));
}

} // namespace wem::app
