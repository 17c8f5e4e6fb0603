#include "map/MapPicture.h"

#include "view/MapSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace wem::app {

namespace {

QPointF toTwips(const QPointF& pixels) {
    return pixels * view::kTwipsPerPixel;
}

} // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMap"));
    setMouseTracking(false);
}

void MapPicture::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(m_image.size());
    update();
}

double MapPicture::scaleWidth() const {
    return m_image.width() * view::kTwipsPerPixel;
}

double MapPicture::scaleHeight() const {
    return m_image.height() * view::kTwipsPerPixel;
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void MapPicture::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->modifiers(), toTwips(event->position()));
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), toTwips(event->position()));
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), toTwips(event->position()));
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick(toTwips(event->position()));
}

} // namespace wem::app
