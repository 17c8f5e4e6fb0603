// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordermarks/OrderMarksPainter.h"

#include "animation/FrameMarks.h"
#include "view/MapSurface.h"
#include "view/Shapes.h"

#include <cmath>
#include <numbers>

namespace wem::app {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
// An arrow leaves its unit's edge and ends with its tip at the edge of the unit it points
// at; its head is kHeadTwips long and twice kHeadHalfWidthTwips wide.
constexpr double kUnitEdgeTwips = 130;
constexpr double kHeadTwips = 170;
constexpr double kHeadHalfWidthTwips = 95;
constexpr double kCrossTwips = 150;
constexpr int kCrossWidth = 4;
constexpr int kDashes = 10;
constexpr double kWarningRadiusTwips = 110;

class MarksPainter {
public:
    MarksPainter(view::MapSurface& surface, const Game& game, MapStyle style)
        : m_surface(surface), m_game(game), m_style(style) {}

    void arrow(const FrameLine& line);
    void ring(const PlaceMark& mark, int width);
    void dashedRing(const PlaceMark& mark);
    void cross(const PlaceMark& mark);
    void build(const BuildMark& mark);
    void warning(MapPoint at);

private:
    QPointF twips(MapPoint point) const {
        return {point.x * m_surface.scaleWidth(), point.y * m_surface.scaleHeight()};
    }
    void line(QPointF from, QPointF to, int width, Colour colour) {
        m_surface.setDrawWidth(width);
        m_surface.line(from.x(), from.y(), to.x(), to.y(), colour);
    }

    view::MapSurface& m_surface;
    const Game& m_game;
    MapStyle m_style;
};

// Drawn twice, a black edge under the colour, so that light colours show on any map.
void MarksPainter::arrow(const FrameLine& arrow) {
    const QPointF from = twips(arrow.from);
    const QPointF to = twips(arrow.to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length < 2 * kUnitEdgeTwips + kHeadTwips) {
        return;
    }
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const QPointF start = from + unit * kUnitEdgeTwips;
    const QPointF tip = to - unit * kUnitEdgeTwips;
    const QPointF base = tip - unit * kHeadTwips;
    const QPointF left = base + across * kHeadHalfWidthTwips;
    const QPointF right = base - across * kHeadHalfWidthTwips;
    line(start, base, arrow.width + 2, kBlack);
    for (const auto& [a, b] : {std::pair{left, right}, {right, tip}, {tip, left}}) {
        line(a, b, 2, kBlack);
    }
    line(start, base, arrow.width, arrow.colour);
    m_surface.setFillColour(arrow.colour);
    m_surface.fillTriangle(left, right, tip);
}

void MarksPainter::ring(const PlaceMark& mark, int width) {
    const QPointF at = twips(mark.at);
    const double radius = kRingRadiusTwips * mark.scale;
    m_surface.setFillSolid(false);
    m_surface.setDrawWidth(width + 2);
    m_surface.setForeColour(kBlack);
    m_surface.circle(at.x(), at.y(), radius);
    m_surface.setDrawWidth(width);
    m_surface.setForeColour(mark.colour);
    m_surface.circle(at.x(), at.y(), radius);
    m_surface.setFillSolid(true);
}

// A ring of dashes a little outside the hold ring.
void MarksPainter::dashedRing(const PlaceMark& mark) {
    const QPointF at = twips(mark.at);
    const double radius = (kRingRadiusTwips + 45) * mark.scale;
    const double step = 2 * std::numbers::pi / kDashes;
    m_surface.setDrawWidth(kRingWidth);
    for (int dash = 0; dash < kDashes; ++dash) {
        m_surface.arc(at.x(), at.y(), radius, dash * step, (dash + 0.6) * step, mark.colour);
    }
}

void MarksPainter::cross(const PlaceMark& mark) {
    const QPointF at = twips(mark.at);
    const double reach = kCrossTwips * mark.scale;
    const QPointF down(reach, reach);
    const QPointF up(reach, -reach);
    for (const auto& [width, colour] :
         {std::pair{kCrossWidth + 3, kWhite}, {kCrossWidth, mark.colour}}) {
        line(at - down, at + down, width, colour);
        line(at - up, at + up, width, colour);
    }
}

void MarksPainter::build(const BuildMark& mark) {
    const FrameUnit& unit = mark.unit;
    if (unit.army) {
        view::DrawArmy(m_surface, m_game, m_style, unit.at.x, unit.at.y, unit.country, 1.0F);
    } else {
        view::DrawFleet(m_surface, m_game, m_style, unit.at.x, unit.at.y, unit.country, 1.0F);
    }
    ring({unit.at, mark.ring, 1.0F}, kRingWidth);
}

// A disc of the warning colour with a white edge and a white "!".
void MarksPainter::warning(MapPoint point) {
    const QPointF at = twips(point);
    m_surface.setFillSolid(true);
    m_surface.setFillColour(kMarkedColour);
    m_surface.setForeColour(kWhite);
    m_surface.setDrawWidth(2);
    m_surface.circle(at.x(), at.y(), kWarningRadiusTwips);
    const QString sign = QStringLiteral("!");
    m_surface.setBold(true);
    m_surface.setCurrentPosition(at.x() - m_surface.textWidth(sign) / 2,
                                 at.y() - m_surface.textHeight(sign) / 2);
    m_surface.print(sign);
    m_surface.setBold(false);
}

} // namespace

void PaintOrderMarks(view::MapSurface& surface, const OrderMarks& marks, const Game& game,
                     MapStyle style, QSize mapSize, const QRect& part) {
    surface.clear(mapSize.width(), mapSize.height(), Qt::transparent, part);
    DrawFrameMarks(surface, marks.frame, game, style);
    MarksPainter painter(surface, game, style);
    for (const FrameLine& arrow : marks.arrows) {
        painter.arrow(arrow);
    }
    for (const PlaceMark& hold : marks.holds) {
        painter.ring(hold, kRingWidth);
    }
    for (const BuildMark& build : marks.builds) {
        painter.build(build);
    }
    for (const PlaceMark& removal : marks.removals) {
        painter.cross(removal);
    }
    for (const PlaceMark& unordered : marks.unordered) {
        painter.dashedRing(unordered);
    }
    for (const MapPoint& warning : marks.warnings) {
        painter.warning(warning);
    }
}

} // namespace wem::app
