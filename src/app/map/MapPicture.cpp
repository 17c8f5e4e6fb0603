// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapPicture.h"

#include "view/MapSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace wem::app {

namespace {

constexpr qreal kOutlinePixels = 2.0;
constexpr qreal kHaloPixels = 4.0;
const QColor kHalo(255, 255, 255, 170);
const QColor kLabelPlate(255, 255, 255, 235);
// In pen widths: long enough to be seen as dashes at any zoom.
const QList<qreal> kDashes = {3, 2};

} // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMap"));
    setMouseTracking(true);
}

void MapPicture::setImage(const QImage& image) {
    setImage(image.size(), {});
    m_image = image;
}

void MapPicture::setImage(QSize mapSize, std::function<QImage()> draw) {
    m_mapSize = mapSize;
    m_image = QImage();
    m_drawImage = std::move(draw);
    m_sharp = QImage();
    setFixedSize(zoomedSize());
    update();
}

const QImage& MapPicture::image() const {
    if (m_drawImage) {
        m_image = std::exchange(m_drawImage, {})();
    }
    return m_image;
}

void MapPicture::setSharpImage(const QImage& image, double scale, QPoint origin) {
    m_sharp = image;
    m_sharpScale = scale;
    m_sharpOrigin = origin;
    update();
}

bool MapPicture::hasSharpImage() const {
    return !m_sharp.isNull() && m_sharpScale == sharpScale();
}

// In the scroll area the widget lies in its viewport; elsewhere all of it is shown.
QRect MapPicture::shownSharpPart() const {
    const QRect shown =
        parentWidget() == nullptr ? rect() : QRect(-pos(), parentWidget()->size()) & rect();
    const double toSharp = sharpScale() / m_zoom;
    const QRect whole(QPoint(0, 0), view::SizeAtResolution(m_mapSize, sharpScale()));
    return QRectF(QPointF(shown.topLeft()) * toSharp, QSizeF(shown.size()) * toSharp)
               .toAlignedRect() &
           whole;
}

bool MapPicture::sharpImageCoversShownPart() const {
    return QRect(m_sharpOrigin, m_sharp.size()).contains(shownSharpPart());
}

bool MapPicture::wantsSharpImage() const {
    return sharpScale() != 1.0 && !(hasSharpImage() && sharpImageCoversShownPart());
}

bool MapPicture::sharpImageScrolledOff() const {
    return hasSharpImage() && !sharpImageCoversShownPart();
}

// The largest margin m with (w + 2m)(h + 2m) <= 2wh. Near the map's edges the part is moved
// inside the map rather than cut, so that it keeps its size and its buffer is used again.
QRect MapPicture::wantedSharpPart() const {
    const QRect shown = shownSharpPart();
    const double w = shown.width();
    const double h = shown.height();
    const auto margin = static_cast<int>(std::sqrt((w + h) * (w + h) + 4 * w * h) - (w + h)) / 4;
    const QRect whole(QPoint(0, 0), view::SizeAtResolution(m_mapSize, sharpScale()));
    QRect part = shown.adjusted(-margin, -margin, margin, margin);
    part.moveLeft(std::clamp(part.left(), 0, std::max(0, whole.width() - part.width())));
    part.moveTop(std::clamp(part.top(), 0, std::max(0, whole.height() - part.height())));
    return part & whole;
}

QRectF MapPicture::sharpPlace() const {
    const double toWidget = m_zoom / m_sharpScale;
    return {QPointF(m_sharpOrigin) * toWidget, QSizeF(m_sharp.size()) * toWidget};
}

void MapPicture::setZoom(double zoom) {
    m_zoom = zoom;
    setFixedSize(zoomedSize());
    update();
}

double MapPicture::displayScale() const {
    return m_zoom * devicePixelRatioF();
}

double MapPicture::sharpScale() const {
    return std::min(displayScale(), kSharpestScale);
}

QSize MapPicture::zoomedSize() const {
    return {static_cast<int>(std::lround(m_mapSize.width() * m_zoom)),
            static_cast<int>(std::lround(m_mapSize.height() * m_zoom))};
}

QSize MapPicture::sizeHint() const {
    return zoomedSize();
}

QTransform MapPicture::twipsToWidget() const {
    const double pixelsPerTwip = m_zoom / view::kTwipsPerPixel;
    return QTransform::fromScale(pixelsPerTwip, pixelsPerTwip);
}

QPointF MapPicture::toTwips(const QPointF& position) const {
    return twipsToWidget().inverted().map(position);
}

double MapPicture::scaleWidth() const {
    return m_mapSize.width() * view::kTwipsPerPixel;
}

double MapPicture::scaleHeight() const {
    return m_mapSize.height() * view::kTwipsPerPixel;
}

void MapPicture::setOutlines(Overlay layer, const QList<Outline>& outlines) {
    m_outlines[static_cast<std::size_t>(layer)] = outlines;
    update();
}

const QList<MapPicture::Outline>& MapPicture::outlines(Overlay layer) const {
    return m_outlines[static_cast<std::size_t>(layer)];
}

void MapPicture::setLabels(Overlay layer, const QList<Label>& labels) {
    m_labels[static_cast<std::size_t>(layer)] = labels;
    update();
}

const QList<MapPicture::Label>& MapPicture::labels(Overlay layer) const {
    return m_labels[static_cast<std::size_t>(layer)];
}

void MapPicture::setDragSymbol(const QImage& symbol, double resolution, QPointF centre) {
    m_dragSymbol = symbol;
    m_dragResolution = resolution;
    m_dragCentre = centre;
    update();
}

// In map pixels at the zoom; the pens keep their width in screen pixels.
void MapPicture::paintLabels(QPainter& painter, const QList<Label>& labels) const {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const Label& label : labels) {
        QRectF plate = metrics.boundingRect(label.text).adjusted(-3, -1, 3, 1);
        plate.moveCenter(label.at);
        painter.setPen(QPen(label.colour, 1));
        painter.setBrush(kLabelPlate);
        painter.drawRoundedRect(plate, 3, 3);
        painter.drawText(plate, Qt::AlignCenter, label.text);
    }
    painter.setBrush(Qt::NoBrush);
}

void MapPicture::paintOverlays(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_zoom, m_zoom);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t layer = 0; layer < m_outlines.size(); ++layer) {
        for (const Outline& outline : m_outlines[layer]) {
            QPen halo(kHalo, kHaloPixels);
            halo.setCosmetic(true);
            painter.setPen(halo);
            painter.drawPath(outline.path);
            QPen pen(outline.colour, kOutlinePixels);
            pen.setCosmetic(true);
            if (outline.dashed) {
                pen.setDashPattern(kDashes);
            }
            painter.setPen(pen);
            painter.drawPath(outline.path);
        }
        paintLabels(painter, m_labels[layer]);
    }
    if (!m_dragSymbol.isNull()) {
        const QSizeF size = QSizeF(m_dragSymbol.size()) / m_dragResolution;
        painter.drawImage(QRectF(m_dragCentre - QPointF(size.width(), size.height()) / 2, size),
                          m_dragSymbol);
    }
    painter.restore();
}

// A picture at the shown scale is copied as it is; any other is scaled smoothly to its
// place. Until the picture at the shown scale comes, one drawn already is shown rather than
// the one at the bitmap's size drawn now. Where the sharper picture does not reach (the view
// scrolled beyond it, until the next is drawn), the map at the bitmap's size stands in.
void MapPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QSizeF place = QSizeF(m_mapSize) * m_zoom;
    const bool sharp = hasSharpImage() || (m_drawImage && !m_sharp.isNull());
    if (!sharp || !sharpPlace().contains(QRectF(event->rect()))) {
        const QImage& atBitmapSize = image();
        const qreal ratio = devicePixelRatioF();
        if ((place * ratio).toSize() == atBitmapSize.size()) {
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(atBitmapSize.size()) / ratio),
                              atBitmapSize);
        } else {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), place), atBitmapSize);
            painter.restore();
        }
    }
    if (sharp) {
        if (m_sharpScale != displayScale()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        painter.drawImage(sharpPlace(), m_sharp);
    }
    paintOverlays(painter);
    if (wantsSharpImage()) {
        emit sharpImageMissing();
    }
}

void MapPicture::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->modifiers(), toTwips(event->position()));
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = toTwips(event->position());
    emit hovered(at);
    if (event->buttons() != Qt::NoButton) {
        emit mouseMove(event->buttons(), at);
    }
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), toTwips(event->position()));
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick(toTwips(event->position()));
}

void MapPicture::leaveEvent(QEvent* event) {
    emit left();
    QWidget::leaveEvent(event);
}

} // namespace wem::app
