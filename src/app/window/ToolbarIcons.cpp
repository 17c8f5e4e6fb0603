// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ToolbarIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace wem::app {

namespace {

// The colours of one icon: its fill, a lighter second fill, its outline and its strokes;
// greys when the action is disabled.
struct IconColours {
    QColor fill;
    QColor light;
    QColor outline;
    QColor stroke;
};

IconColours coloursFor(ToolbarIcon which, QIcon::Mode mode) {
    if (mode == QIcon::Disabled) {
        return {QColor(0xC4, 0xC4, 0xC4), QColor(0xDC, 0xDC, 0xDC), QColor(0x96, 0x96, 0x96),
                QColor(0xA8, 0xA8, 0xA8)};
    }
    switch (which) {
    case ToolbarIcon::Open:
        return {QColor(0xD9, 0xA1, 0x3B), QColor(0xF2, 0xC6, 0x61), QColor(0x8C, 0x64, 0x20),
                QColor(0x8C, 0x64, 0x20)};
    case ToolbarIcon::Save:
        return {QColor(0x3D, 0x6D, 0xB3), QColor(0xD8, 0xDE, 0xE8), QColor(0x1F, 0x3F, 0x73),
                QColor(0x80, 0x88, 0x98)};
    case ToolbarIcon::ExportText:
        return {Qt::white, QColor(0xD4, 0xD4, 0xD4), QColor(0x60, 0x60, 0x60),
                QColor(0x50, 0x78, 0xB4)};
    case ToolbarIcon::Undo:
    case ToolbarIcon::Redo:
        break;
    }
    return {QColor(0x2F, 0x6F, 0xB0), QColor(0x2F, 0x6F, 0xB0), QColor(0x1F, 0x4F, 0x85),
            QColor(0x2F, 0x6F, 0xB0)};
}

void drawFolder(QPainter& painter, const IconColours& colours) {
    painter.setPen(QPen(colours.outline, 0.8));
    painter.setBrush(colours.fill);
    painter.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    painter.setBrush(colours.light);
    painter.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}}));
}

void drawDisk(QPainter& painter, const IconColours& colours) {
    painter.setPen(QPen(colours.outline, 0.8));
    painter.setBrush(colours.fill);
    painter.drawRoundedRect(QRectF(2, 2, 12, 12), 1.2, 1.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.light);
    painter.drawRect(QRectF(5, 2.4, 6, 3.8));
    painter.setBrush(colours.fill);
    painter.drawRect(QRectF(8.6, 3, 1.3, 2.6));
    painter.setPen(QPen(colours.outline, 0.6));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 8.5, 8, 5.2));
    painter.setPen(QPen(colours.stroke, 0.7));
    painter.drawLine(QPointF(5.2, 10.3), QPointF(10.8, 10.3));
    painter.drawLine(QPointF(5.2, 12.1), QPointF(10.8, 12.1));
}

void drawPage(QPainter& painter, const IconColours& colours) {
    painter.setPen(QPen(colours.outline, 0.8));
    painter.setBrush(colours.fill);
    painter.drawPolygon(QPolygonF({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}));
    painter.setBrush(colours.light);
    painter.drawPolygon(QPolygonF({{10, 1.5}, {10, 4.5}, {13, 4.5}}));
    painter.setPen(QPen(colours.stroke, 1.0));
    for (const double y : {7.0, 9.5, 12.0}) {
        painter.drawLine(QPointF(5, y), QPointF(11, y));
    }
}

// A bent arrow pointing left; Redo is its mirror image.
void drawArrow(QPainter& painter, const IconColours& colours) {
    QPainterPath bend;
    bend.moveTo(13.5, 13.2);
    bend.cubicTo(13.5, 8, 10.5, 6, 6, 6);
    painter.setPen(QPen(colours.stroke, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bend);
    painter.setPen(QPen(colours.outline, 0.6));
    painter.setBrush(colours.fill);
    painter.drawPolygon(QPolygonF({{1.8, 6}, {6.8, 2.2}, {6.8, 9.8}}));
}

// Draws the icon in a square of 16 units fitted into the rectangle.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(ToolbarIcon which) : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16, side / 16);
        if (m_which == ToolbarIcon::Redo) {
            painter->translate(16, 0);
            painter->scale(-1, 1);
        }
        const IconColours colours = coloursFor(m_which, mode);
        switch (m_which) {
        case ToolbarIcon::Open:
            drawFolder(*painter, colours);
            break;
        case ToolbarIcon::Save:
            drawDisk(*painter, colours);
            break;
        case ToolbarIcon::ExportText:
            drawPage(*painter, colours);
            break;
        case ToolbarIcon::Undo:
        case ToolbarIcon::Redo:
            drawArrow(*painter, colours);
            break;
        }
        painter->restore();
    }

    // QIconEngine's own pixmap leaves the pixels under the drawing as they were made.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(m_which); }

private:
    ToolbarIcon m_which;
};

QString themeName(ToolbarIcon which) {
    switch (which) {
    case ToolbarIcon::Open:
        return QStringLiteral("document-open");
    case ToolbarIcon::Save:
        return QStringLiteral("document-save");
    case ToolbarIcon::ExportText:
        return QStringLiteral("text-x-generic");
    case ToolbarIcon::Undo:
        return QStringLiteral("edit-undo");
    case ToolbarIcon::Redo:
        return QStringLiteral("edit-redo");
    }
    return {};
}

} // namespace

QIcon MakeToolbarIcon(ToolbarIcon which) {
    const QString name = themeName(which);
    if (QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    return QIcon(new DrawnIconEngine(which));
}

} // namespace wem::app
