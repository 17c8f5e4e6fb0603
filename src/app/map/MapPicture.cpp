#include "map/MapPicture.h"

#include "view/MapSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wem::app {

namespace {

constexpr qreal kOutlinePixels = 2.0;

} // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMap"));
    setMouseTracking(true);
}

void MapPicture::setImage(const QImage& image) {
    m_image = image;
    m_sharp = QImage();
    setFixedSize(zoomedSize());
    update();
}

void MapPicture::setSharpImage(const QImage& image, double scale) {
    m_sharp = image;
    m_sharpScale = scale;
    update();
}

bool MapPicture::hasSharpImage() const {
    return !m_sharp.isNull() && m_sharpScale == sharpScale();
}

bool MapPicture::wantsSharpImage() const {
    return sharpScale() != 1.0 && !hasSharpImage();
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
    return {static_cast<int>(std::lround(m_image.width() * m_zoom)),
            static_cast<int>(std::lround(m_image.height() * m_zoom))};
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
    return m_image.width() * view::kTwipsPerPixel;
}

double MapPicture::scaleHeight() const {
    return m_image.height() * view::kTwipsPerPixel;
}

void MapPicture::setOutline(const QPainterPath& outline) {
    m_outline = outline;
    update();
}

// A picture of exactly the shown size in device pixels is copied as it is; any other is
// scaled smoothly to the map's place.
void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& shown = hasSharpImage() ? m_sharp : m_image;
    const qreal ratio = devicePixelRatioF();
    const QSizeF place = QSizeF(m_image.size()) * m_zoom;
    if ((place * ratio).toSize() == shown.size()) {
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown.size()) / ratio), shown);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), place), shown);
    }
    if (!m_outline.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(palette().color(QPalette::Highlight), kOutlinePixels);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.scale(m_zoom, m_zoom);
        painter.drawPath(m_outline);
    }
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
