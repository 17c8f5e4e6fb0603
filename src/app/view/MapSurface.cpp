// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapSurface.h"

#include "model/BmpHeader.h"
#include "view/BmpPixels.h"
#include "view/DrawingMemo.h"
#include "view/ScaledPart.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <variant>

namespace wem::view {

namespace {

// 96 dots per inch, the screen resolution at which a pixel is 15 twips. Text sizes are
// measured at it whatever the surface's resolution.
constexpr int kDotsPerMeter = 3780;

// Operations whose area is larger are drawn every time: few, and costly to compare.
constexpr int kLargestMemoArea = 160 * 160;

double toPixels(double twips) {
    return twips / kTwipsPerPixel;
}

int toPixel(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QImage withMapDpi(QImage image) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

// With a background that is not opaque the image keeps an alpha channel.
QImage blankImage(QSize mapSize, double resolution, const QColor& background) {
    QImage image(SizeAtResolution(mapSize, resolution), background.alpha() == 255
                                                            ? QImage::Format_RGB32
                                                            : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return withMapDpi(image);
}

const QPaintDevice* measuringDevice() {
    static const QImage device = blankImage(QSize(1, 1), 1.0, Qt::white);
    return &device;
}

QPen pen(Colour colour, int width) {
    return QPen(toQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A box around the centre reaching `reach` pixels in every direction.
QRectF around(double cx, double cy, double reach) {
    return {cx - reach, cy - reach, 2 * reach, 2 * reach};
}

template <class T> void append(QByteArray& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QColor toQColor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour fromQColor(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

bool LoadMapBitmap(const QString& path, QImage& picture) {
    if (std::holds_alternative<FileError>(ReadBmpHeader(path.toStdString()))) {
        return false;
    }
    picture = Read24BitBmp(path);
    return !picture.isNull() || picture.load(path, "BMP");
}

QSize SizeAtResolution(QSize mapSize, double resolution) {
    return {std::max(1, static_cast<int>(std::lround(mapSize.width() * resolution))),
            std::max(1, static_cast<int>(std::lround(mapSize.height() * resolution)))};
}

QRect PartToDraw(QSize mapSize, double resolution, const QRect& wanted) {
    const QRect whole(QPoint(0, 0), SizeAtResolution(mapSize, resolution));
    const QRect part = wanted & whole;
    return resolution < 1.0 || part.isEmpty() ? whole : part;
}

QImage PictureAtResolution(const QImage& picture, double resolution) {
    const QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    if (resolution == 1.0) {
        return withMapDpi(plain);
    }
    return withMapDpi(plain
                          .scaled(SizeAtResolution(plain.size(), resolution), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32));
}

MapSurface::MapSurface() {
    setFont(m_font);
    takeImage(blankImage(QSize(1, 1), 1.0, Qt::white), QSize(1, 1));
}

bool MapSurface::loadPicture(const QString& path, const QRect& part) {
    QImage picture;
    if (!LoadMapBitmap(path, picture)) {
        return false;
    }
    const QRect drawn = PartToDraw(picture.size(), m_resolution, part);
    if (drawn.size() == SizeAtResolution(picture.size(), m_resolution)) {
        setPicture(PictureAtResolution(picture, m_resolution), picture.size());
    } else {
        setPicturePart(PictureAtResolution(picture, 1.0), drawn);
    }
    return true;
}

void MapSurface::setPicture(const QImage& picture, QSize mapSize) {
    takeImage(picture, mapSize);
}

void MapSurface::setPicturePart(const QImage& bitmap, const QRect& part) {
    QImage pixels = std::move(m_image);
    ScalePart(bitmap, SizeAtResolution(bitmap.size(), m_resolution), part, pixels);
    takeImage(withMapDpi(std::move(pixels)), bitmap.size());
    m_origin = part.topLeft();
}

void MapSurface::clear(int widthPixels, int heightPixels, const QColor& background,
                       const QRect& part) {
    const QSize size(widthPixels, heightPixels);
    const QRect drawn = PartToDraw(size, m_resolution, part);
    QImage image = std::move(m_image);
    const QImage::Format format =
        background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    // A part of the same size as before (the view scrolled on) is drawn in the same buffer.
    if (image.isDetached() && image.size() == drawn.size() && image.format() == format) {
        image.fill(background);
    } else {
        image = QImage(); // the old buffer goes first, so that the two are never held at once
        image = blankImage(drawn.size(), 1.0, background);
    }
    takeImage(std::move(image), size);
    m_origin = drawn.topLeft();
}

// Drawing is in map pixels; at resolution 1 the painter is left as it is, so the map is
// drawn exactly as it always was. A part is drawn moved by whole device pixels, which
// gives the pixels the whole map has there.
void MapSurface::scaleToResolution(QPainter& painter) const {
    if (!m_origin.isNull()) {
        painter.translate(-m_origin);
    }
    if (m_resolution != 1.0) {
        painter.scale(m_resolution, m_resolution);
    }
}

bool MapSurface::refill(Buffer& buffer, const QImage& pixels) {
    QImage& image = buffer.image;
    if (!image.isDetached() || image.size() != pixels.size() || image.format() != pixels.format()) {
        return false;
    }
    const Drawn& drawn = buffer.drawn;
    if (drawn.anywhere || drawn.background != pixels.cacheKey()) {
        std::memcpy(image.bits(), pixels.constBits(),
                    static_cast<std::size_t>(pixels.sizeInBytes()));
        return true;
    }
    for (const QRect& area : drawn.areas) {
        const std::size_t offset = static_cast<std::size_t>(area.x()) * sizeof(QRgb);
        const std::size_t length = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(image.scanLine(y) + offset, pixels.constScanLine(y) + offset, length);
        }
    }
    return true;
}

void MapSurface::copyFrom(const MapSurface& other) {
    Buffer buffers[] = {{std::move(m_image), std::move(m_drawn)}, std::move(m_spare)};
    *this = other;
    for (Buffer& buffer : buffers) {
        if (refill(buffer, other.m_image)) {
            m_image = std::move(buffer.image);
            break;
        }
    }
    m_image.detach();
    m_drawn = {other.m_image.cacheKey(), {}, false};
    // When the last image was free again, the one before it is not needed any more.
    m_spare = std::move(buffers[0]);
}

void MapSurface::takeImage(QImage image, QSize mapSize) {
    m_image = std::move(image);
    m_origin = {};
    m_drawn = {};
    m_under.reset();
    m_mapSize = mapSize;
    m_attributes.currentX = 0;
    m_attributes.currentY = 0;
}

void MapSurface::setFont(const QFont& font) {
    m_font = font;
    m_measures = std::make_shared<std::array<std::optional<Measure>, 4>>();
}

QFont MapSurface::drawingFont() const {
    QFont font = m_font;
    font.setBold(m_attributes.bold);
    font.setUnderline(m_attributes.underline);
    return font;
}

MapSurface::Measure& MapSurface::measure() const {
    std::optional<Measure>& measure =
        (*m_measures)[(m_attributes.bold ? 1 : 0) + (m_attributes.underline ? 2 : 0)];
    if (!measure) {
        const QFont font = drawingFont();
        measure.emplace(Measure{QFontMetricsF(font, measuringDevice()), font.key().toUtf8(), {}});
    }
    return *measure;
}

const MapSurface::TextExtent& MapSurface::extentOf(const QString& text) const {
    Measure& fontMeasure = measure();
    auto& texts = fontMeasure.texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        const QFontMetricsF& metrics = fontMeasure.metrics;
        found = texts.insert(text, {metrics.horizontalAdvance(text),
                                    metrics.boundingRect(text).translated(0, metrics.ascent())});
    }
    return *found;
}

double MapSurface::textWidth(const QString& text) const {
    return extentOf(text).advance * kTwipsPerPixel;
}

double MapSurface::textHeight(const QString&) const {
    return measure().metrics.height() * kTwipsPerPixel;
}

template <class Paint>
void MapSurface::draw(Operation operation, std::initializer_list<double> numbers,
                      const QString& text, const QRectF& mapArea, const Paint& paint) {
    if (m_piece) {
        record(operation, numbers, text, mapArea);
        return;
    }
    // An operation that reaches no pixel of a part is not painted.
    if (!holdsPart() || reach(operation, mapArea).intersects(m_image.rect().translated(m_origin))) {
        paint();
    }
    if (!m_drawingPiece) {
        m_drawn.anywhere = true;
        m_under.reset();
    }
}

bool MapSurface::holdsPart() const {
    return m_image.size() != SizeAtResolution(m_mapSize, m_resolution);
}

// Antialiasing reaches into the next pixel; text may move by a pixel or two with the
// hinting at the resolution.
QRect MapSurface::reach(Operation operation, const QRectF& mapArea) const {
    const int margin =
        operation == Operation::Text ? 2 + static_cast<int>(std::ceil(m_resolution)) : 1;
    return QRectF(mapArea.topLeft() * m_resolution, mapArea.size() * m_resolution)
        .toAlignedRect()
        .adjusted(-margin, -margin, margin, margin);
}

void MapSurface::record(Operation operation, std::initializer_list<double> numbers,
                        const QString& text, const QRectF& mapArea) {
    m_piece->area |= reach(operation, mapArea);
    QByteArray& key = m_piece->key;
    if (key.isEmpty()) {
        key.reserve(1024);
        append(key, m_resolution);
    }
    append(key, operation);
    for (double number : numbers) {
        append(key, number);
    }
    append(key, m_attributes.foreColour);
    append(key, m_attributes.fillColour);
    append(key, m_attributes.fillSolid);
    append(key, m_attributes.drawWidth);
    if (operation == Operation::Text) {
        const QByteArray& font = measure().fontKey;
        append(key, font.size());
        key += font;
        append(key, text.size());
        key.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
}

std::optional<QImage> MapSurface::endRecording() {
    m_recorded = std::move(*m_piece);
    m_piece.reset();
    m_recorded.area &= m_image.rect().translated(m_origin);
    const QRect area = m_recorded.area.translated(-m_origin);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    m_drawn.areas.push_back(area);
    QImage before;
    if (m_under) {
        before = m_image.copy(area);
        m_under->pieces.push_back({area, before});
    }
    if (m_memo->replay(m_recorded.key, m_recorded.area, m_image, m_origin)) {
        return std::nullopt;
    }
    if (area.width() * area.height() > kLargestMemoArea) {
        return QImage();
    }
    return before.isNull() ? m_image.copy(area) : before;
}

void MapSurface::remember(const QImage& before) {
    if (!before.isNull()) {
        m_memo->remember(m_recorded.key, m_recorded.area, before,
                         m_image.copy(m_recorded.area.translated(-m_origin)));
    }
}

void MapSurface::keepUnderPieces(qint64 background) {
    m_under.emplace(UnderPieces{background, {}});
}

bool MapSurface::restoreUnderPieces(qint64 background) {
    if (!m_under || m_under->background != background) {
        return false;
    }
    for (auto under = m_under->pieces.rbegin(); under != m_under->pieces.rend(); ++under) {
        const QRect& area = under->area;
        const std::size_t offset = static_cast<std::size_t>(area.x()) * sizeof(QRgb);
        const std::size_t length = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
        for (int y = 0; y < area.height(); ++y) {
            std::memcpy(m_image.scanLine(area.y() + y) + offset, under->pixels.constScanLine(y),
                        length);
        }
    }
    m_under.reset();
    m_drawn.anywhere = true;
    return true;
}

void MapSurface::print(const QString& text) {
    const QFont font = drawingFont();
    const TextExtent& extent = extentOf(text);
    const QPointF topLeft(toPixels(m_attributes.currentX), toPixels(m_attributes.currentY));
    const QRectF cell(0, 0, extent.advance, measure().metrics.height());
    const QPointF baseline = topLeft + QPointF(0, measure().metrics.ascent());
    draw(Operation::Text, {topLeft.x(), topLeft.y()}, text,
         cell.united(extent.ink).translated(topLeft), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             painter.setFont(font);
             painter.setPen(toQColor(m_attributes.foreColour));
             painter.drawText(baseline, text);
         });
    m_attributes.currentX += extent.advance * kTwipsPerPixel;
}

void MapSurface::newLine() {
    m_attributes.currentY += textHeight(QStringLiteral("O"));
    m_attributes.currentX = 0;
}

void MapSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    const QPointF from(toPixels(x1), toPixels(y1));
    const QPointF to(toPixels(x2), toPixels(y2));
    const double reach = m_attributes.drawWidth / 2.0;
    draw(Operation::Line, {x1, y1, x2, y2, static_cast<double>(colour)}, {},
         QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             painter.setRenderHint(QPainter::Antialiasing);
             painter.setPen(pen(colour, m_attributes.drawWidth));
             painter.drawLine(from, to);
         });
}

void MapSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    const int left = toPixel(std::min(x1, x2));
    const int top = toPixel(std::min(y1, y2));
    const int right = toPixel(std::max(x1, x2));
    const int bottom = toPixel(std::max(y1, y2));
    const double reach = m_attributes.drawWidth / 2.0 + 1;
    const QRectF filled(left, top, right - left + 1, bottom - top + 1);
    draw(Operation::Box,
         {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
          static_cast<double>(bottom), static_cast<double>(colour)},
         {}, filled.adjusted(-reach, -reach, reach, reach), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             if (m_attributes.fillSolid) {
                 painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1),
                                  toQColor(m_attributes.fillColour));
             }
             QPen outline(toQColor(colour), m_attributes.drawWidth, Qt::SolidLine, Qt::SquareCap,
                          Qt::MiterJoin);
             painter.setPen(outline);
             painter.setBrush(Qt::NoBrush);
             painter.drawRect(QRect(left, top, right - left, bottom - top));
         });
}

void MapSurface::circle(double cx, double cy, double radius) {
    const QPointF centre(toPixels(cx), toPixels(cy));
    const double r = toPixels(radius);
    draw(Operation::Circle, {cx, cy, radius}, {},
         around(centre.x(), centre.y(), r + m_attributes.drawWidth / 2.0), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             painter.setRenderHint(QPainter::Antialiasing);
             painter.setPen(pen(m_attributes.foreColour, m_attributes.drawWidth));
             if (m_attributes.fillSolid) {
                 painter.setBrush(toQColor(m_attributes.fillColour));
             }
             painter.drawEllipse(centre, r, r);
         });
}

void MapSurface::arc(double cx, double cy, double radius, double a1, double a2, Colour colour) {
    const double r = toPixels(radius);
    const QRectF bounds(toPixels(cx) - r, toPixels(cy) - r, 2 * r, 2 * r);
    const double reach = m_attributes.drawWidth / 2.0;
    draw(Operation::Arc, {cx, cy, radius, a1, a2, static_cast<double>(colour)}, {},
         bounds.adjusted(-reach, -reach, reach, reach), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             painter.setRenderHint(QPainter::Antialiasing);
             painter.setPen(pen(colour, m_attributes.drawWidth));
             // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock.
             const double sixteenthsPerRadian = 180.0 * 16.0 / std::numbers::pi;
             painter.drawArc(bounds, static_cast<int>(std::lround(a1 * sixteenthsPerRadian)),
                             static_cast<int>(std::lround((a2 - a1) * sixteenthsPerRadian)));
         });
}

void MapSurface::fillTriangle(const QPointF& a, const QPointF& b, const QPointF& c) {
    const QPolygonF triangle({QPointF(toPixels(a.x()), toPixels(a.y())),
                              QPointF(toPixels(b.x()), toPixels(b.y())),
                              QPointF(toPixels(c.x()), toPixels(c.y()))});
    draw(Operation::Triangle, {a.x(), a.y(), b.x(), b.y(), c.x(), c.y()}, {},
         triangle.boundingRect(), [&] {
             QPainter painter(&m_image);
             scaleToResolution(painter);
             painter.setRenderHint(QPainter::Antialiasing);
             painter.setPen(Qt::NoPen);
             painter.setBrush(toQColor(m_attributes.fillColour));
             painter.drawPolygon(triangle);
         });
}

} // namespace wem::view
