#include "view/MapSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace wem::view {

namespace {

// 96 dots per inch, the screen resolution at which a pixel is 15 twips.
constexpr int kDotsPerMeter = 3780;

double toPixels(double twips) {
    return twips / kTwipsPerPixel;
}

int toPixel(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The text is measured and drawn at 96 dots per inch whatever the resolution: the device
// pixel ratio scales the painter.
void setMapScale(QImage& image, int resolution) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.setDevicePixelRatio(resolution);
}

QImage blankImage(int width, int height, const QColor& background, int resolution) {
    QImage image(width * resolution, height * resolution, QImage::Format_RGB32);
    setMapScale(image, resolution);
    image.fill(background);
    return image;
}

QPen pen(Colour colour, int width) {
    return QPen(toQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QColor toQColor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour fromQColor(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

MapSurface::MapSurface() : m_image(blankImage(1, 1, Qt::white, 1)) {}

bool MapSurface::loadPicture(const QString& path) {
    QImage picture;
    if (!picture.load(path)) {
        return false;
    }
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    if (m_resolution != 1) {
        m_image = m_image.scaled(m_image.size() * m_resolution, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
    setMapScale(m_image, m_resolution);
    m_currentX = 0;
    m_currentY = 0;
    return true;
}

void MapSurface::clear(int widthPixels, int heightPixels, const QColor& background) {
    m_image = blankImage(widthPixels, heightPixels, background, m_resolution);
    m_currentX = 0;
    m_currentY = 0;
}

QFont MapSurface::drawingFont() const {
    QFont font = m_font;
    font.setBold(m_bold);
    font.setUnderline(m_underline);
    return font;
}

double MapSurface::textWidth(const QString& text) const {
    return QFontMetricsF(drawingFont(), &m_image).horizontalAdvance(text) * kTwipsPerPixel;
}

double MapSurface::textHeight(const QString&) const {
    return QFontMetricsF(drawingFont(), &m_image).height() * kTwipsPerPixel;
}

void MapSurface::print(const QString& text) {
    const QFont font = drawingFont();
    QPainter painter(&m_image);
    painter.setFont(font);
    painter.setPen(toQColor(m_foreColour));
    const QFontMetricsF metrics(font, &m_image);
    painter.drawText(QPointF(toPixels(m_currentX), toPixels(m_currentY) + metrics.ascent()), text);
    m_currentX += metrics.horizontalAdvance(text) * kTwipsPerPixel;
}

void MapSurface::newLine() {
    m_currentY += textHeight(QStringLiteral("O"));
    m_currentX = 0;
}

void MapSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(colour, m_drawWidth));
    painter.drawLine(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2)));
}

void MapSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    const int left = toPixel(std::min(x1, x2));
    const int top = toPixel(std::min(y1, y2));
    const int right = toPixel(std::max(x1, x2));
    const int bottom = toPixel(std::max(y1, y2));
    QPainter painter(&m_image);
    if (m_fillSolid) {
        painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1),
                         toQColor(m_fillColour));
    }
    QPen outline(toQColor(colour), m_drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(left, top, right - left, bottom - top));
}

void MapSurface::circle(double cx, double cy, double radius) {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(m_foreColour, m_drawWidth));
    if (m_fillSolid) {
        painter.setBrush(toQColor(m_fillColour));
    }
    const double r = toPixels(radius);
    painter.drawEllipse(QPointF(toPixels(cx), toPixels(cy)), r, r);
}

void MapSurface::arc(double cx, double cy, double radius, double a1, double a2, Colour colour) {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(colour, m_drawWidth));
    const double r = toPixels(radius);
    const QRectF bounds(toPixels(cx) - r, toPixels(cy) - r, 2 * r, 2 * r);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock.
    const double sixteenthsPerRadian = 180.0 * 16.0 / std::numbers::pi;
    painter.drawArc(bounds, static_cast<int>(std::lround(a1 * sixteenthsPerRadian)),
                    static_cast<int>(std::lround((a2 - a1) * sixteenthsPerRadian)));
}

void MapSurface::fillTriangle(const QPointF& a, const QPointF& b, const QPointF& c) {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(m_fillColour));
    const QPolygonF triangle({QPointF(toPixels(a.x()), toPixels(a.y())),
                              QPointF(toPixels(b.x()), toPixels(b.y())),
                              QPointF(toPixels(c.x()), toPixels(c.y()))});
    painter.drawPolygon(triangle);
}

} // namespace wem::view
