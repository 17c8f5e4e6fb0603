// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordermarks/OrderMarksOverlay.h"

#include "map/MapPicture.h"
#include "model/Game.h"
#include "ordermarks/EnteredLineChecks.h"
#include "ordermarks/OrderMarksPainter.h"
#include "orders/OrderLinesPanel.h"
#include "view/Fonts.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QSettings>

namespace wem::app {

namespace {

const QString kShowOrdersKey = QStringLiteral("Map/showOrders");

} // namespace

OrderMarksOverlay::OrderMarksOverlay(const Game& game, MapPicture& picMap, Panels panels,
                                     std::function<MapMode()> mode, std::function<MapStyle()> style)
    : QWidget(&picMap), m_game(game), m_picMap(picMap), m_panels(panels), m_mode(std::move(mode)),
      m_style(std::move(style)) {
    setObjectName(QStringLiteral("orderMarks"));
    m_surface.setFont(view::MapFont());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picMap.rect());
    picMap.installEventFilter(this);

    mnuViewShowOrders = new QAction(tr("Show &orders"), this);
    mnuViewShowOrders->setObjectName(QStringLiteral("mnuViewShowOrders"));
    mnuViewShowOrders->setCheckable(true);
    mnuViewShowOrders->setChecked(true);
    mnuViewShowOrders->setStatusTip(
        tr("Draw the entered orders, retreats or adjustments on the map"));
    connect(mnuViewShowOrders, &QAction::toggled, this, &OrderMarksOverlay::refresh);
    for (const OrderLinesPanel* panel : {panels.orders, panels.retreats, panels.adjustments}) {
        connect(panel, &OrderLinesPanel::checksChanged, this, &OrderMarksOverlay::refresh);
    }
}

void OrderMarksOverlay::readSettings(const QSettings& settings) {
    mnuViewShowOrders->setChecked(settings.value(kShowOrdersKey, true).toBool());
}

void OrderMarksOverlay::writeSettings(QSettings& settings) const {
    settings.setValue(kShowOrdersKey, mnuViewShowOrders->isChecked());
}

void OrderMarksOverlay::refresh() {
    m_stale = true;
    setVisible(enteredStage().has_value());
    update();
}

std::optional<EntryStage> OrderMarksOverlay::enteredStage() const {
    if (!mnuViewShowOrders->isChecked()) {
        return std::nullopt;
    }
    switch (m_mode()) {
    case MapMode::EnterOrders:
        return EntryStage::Moves;
    case MapMode::EnterRetreats:
        return EntryStage::Retreats;
    case MapMode::EnterAdjustments:
        return EntryStage::Adjustments;
    default:
        return std::nullopt;
    }
}

const OrderLinesPanel& OrderMarksOverlay::panelOf(EntryStage stage) const {
    switch (stage) {
    case EntryStage::Retreats:
        return *m_panels.retreats;
    case EntryStage::Adjustments:
        return *m_panels.adjustments;
    case EntryStage::Moves:
        break;
    }
    return *m_panels.orders;
}

// Composed again when something changed, the map is shown at another sharpness or the
// view was scrolled beyond the part composed. Above the bitmap's size only the part the
// view shows and a margin are.
void OrderMarksOverlay::compose() {
    const double resolution = m_picMap.sharpScale();
    const bool covers = m_part.isNull() || m_part.contains(m_picMap.shownSharpPart());
    if (!m_stale && resolution == m_resolution && covers) {
        return;
    }
    m_stale = false;
    m_resolution = resolution;
    m_part = resolution > 1.0 ? m_picMap.wantedSharpPart() : QRect();
    m_marks.reset();
    m_picture = QImage();
    const std::optional<EntryStage> stage = enteredStage();
    if (!stage || m_picMap.mapSize().isEmpty()) {
        return;
    }
    const MapStyle style = m_style();
    m_marks = ComposeOrderMarks(m_game, *stage, EntryChecksOf(panelOf(*stage).lineCheck()),
                                ViewOptions{.style = style}.colourStyle());
    m_surface.setResolution(resolution);
    PaintOrderMarks(m_surface, *m_marks, m_game, style, m_picMap.mapSize(), m_part);
    m_picture = m_surface.image();
}

const std::optional<OrderMarks>& OrderMarksOverlay::marks() {
    compose();
    return m_marks;
}

const QImage& OrderMarksOverlay::picture() {
    compose();
    return m_picture;
}

bool OrderMarksOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_picMap && event->type() == QEvent::Resize) {
        setGeometry(m_picMap.rect());
    }
    return QWidget::eventFilter(watched, event);
}

void OrderMarksOverlay::paintEvent(QPaintEvent*) {
    const QImage& shown = picture();
    if (shown.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double toWidget = m_picMap.zoom() / m_resolution;
    painter.drawImage(
        QRectF(QPointF(m_surface.origin()) * toWidget, QSizeF(shown.size()) * toWidget), shown);
}

} // namespace wem::app
