// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Shapes.h"

#include "model/Lookups.h"

#include <cmath>

namespace wem::view {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kDarkGrey = Rgb(64, 64, 64);
constexpr Colour kMidGrey = Rgb(128, 128, 128);
constexpr double kPi = 3.1415927;

bool isColourStyle(MapStyle style) {
    return style == MapStyle::Colour3D || style == MapStyle::Colour;
}

// The first character of the country's abbreviation, black, centred on (cx, cy).
void printInitial(MapSurface& surface, const Country& country, double cx, double cy) {
    const QString initial = QString::fromStdString(country.abbrev.substr(0, 1));
    surface.setForeColour(kBlack);
    surface.setCurrentPosition(cx - surface.textWidth(initial) / 2,
                               cy - surface.textHeight(initial) / 2);
    surface.print(initial);
}

bool isCountryIndex(const Game& game, int country) {
    return country >= 1 && country <= game.countries.count();
}

// Armies and fleets share one pattern: the shape in the country's colour with a black
// outline, 3 pixels wide and bevelled in Colour 3D, 1 pixel in Colour; in Grey and
// Black/white a white shape with a 2-pixel outline and the country's initial.
template <class Shape, class Bevel>
void drawUnit(MapSurface& surface, const Game& game, MapStyle style, float x, float y, int country,
              const Shape& shape, const Bevel& bevel) {
    if (!isCountryIndex(game, country)) {
        return;
    }
    const Country& owner = game.countries[country];
    const double cx = x * surface.scaleWidth();
    const double cy = y * surface.scaleHeight();
    const bool colour = isColourStyle(style);
    surface.setForeColour(kBlack);
    surface.setFillColour(colour ? owner.fillColour : kWhite);
    surface.setDrawWidth(style == MapStyle::Colour3D ? 3 : colour ? 1 : 2);
    shape(cx, cy);
    if (style == MapStyle::Colour3D) {
        surface.setDrawWidth(1);
        bevel(cx, cy);
    } else if (!colour) {
        printInitial(surface, owner, cx, cy);
    }
}

} // namespace

void DrawArmy(MapSurface& surface, const Game& game, MapStyle style, float x, float y, int country,
              float scale) {
    const double radius = 115.0 * scale;
    drawUnit(
        surface, game, style, x, y, country,
        [&](double cx, double cy) { surface.circle(cx, cy, radius); },
        [&](double cx, double cy) {
            surface.arc(cx, cy, radius, 4.71238905, 6.2831854, kDarkGrey);
            surface.arc(cx, cy, radius, 0, kPi / 2, kMidGrey);
            surface.arc(cx, cy, radius, kPi, 4.71238905, kMidGrey);
            surface.arc(cx, cy, radius, kPi / 2, kPi, kWhite);
        });
}

void DrawFleet(MapSurface& surface, const Game& game, MapStyle style, float x, float y, int country,
               float scale) {
    const double r = 160.0 * scale;
    const double d = std::sqrt(3.0) * r / 2;
    drawUnit(
        surface, game, style, x, y, country,
        [&](double cx, double cy) { FillTriangle(surface, cx, cy, r); },
        [&](double cx, double cy) {
            surface.line(cx, cy - r, cx + d, cy + r / 2, kMidGrey);
            surface.line(cx - d, cy + r / 2, cx + d, cy + r / 2, kDarkGrey);
            surface.line(cx, cy - r, cx - d, cy + r / 2, kWhite);
        });
}

void FillTriangle(MapSurface& surface, double cx, double cy, double r) {
    const double half = r / 2;
    const double d = std::sqrt(3.0) * half;
    const QPointF lowerLeft(cx - d, cy + half);
    const QPointF lowerRight(cx + d, cy + half);
    const QPointF top(cx, cy - r);
    if (surface.fillSolid()) {
        surface.fillTriangle(lowerLeft, lowerRight, top);
    }
    const Colour outline = surface.foreColour();
    surface.line(lowerLeft.x(), lowerLeft.y(), lowerRight.x(), lowerRight.y(), outline);
    surface.line(lowerRight.x(), lowerRight.y(), top.x(), top.y(), outline);
    surface.line(top.x(), top.y(), lowerLeft.x(), lowerLeft.y(), outline);
}

void DrawStandoffMarker(MapSurface& surface, float x, float y) {
    const double cx = x * surface.scaleWidth();
    const double cy = y * surface.scaleHeight();
    const double a = 90;
    const double hook = a / 4;
    const double rise = a / 2;
    surface.setForeColour(kBlack);
    surface.setDrawWidth(1);
    surface.line(cx - a, cy - a, cx + a, cy + a, kBlack);
    surface.line(cx - a, cy + a, cx + a, cy - a, kBlack);
    surface.line(cx - a, cy + a, cx - a - hook, cy + a - hook, kBlack);
    surface.line(cx - a - hook, cy + a - hook, cx - a, cy + rise, kBlack);
    surface.line(cx - a, cy + rise, cx - rise, cy + rise, kBlack);
    surface.line(cx + a, cy + a, cx + a + hook, cy + a - hook, kBlack);
    surface.line(cx + a + hook, cy + a - hook, cx + a, cy + rise, kBlack);
    surface.line(cx + a, cy + rise, cx + rise, cy + rise, kBlack);
}

void DrawDislodgeLine(MapSurface& surface, float x1, float y1, float x2, float y2, Colour colour) {
    surface.setForeColour(colour);
    surface.setDrawWidth(5);
    surface.line(x1 * surface.scaleWidth(), y1 * surface.scaleHeight(), x2 * surface.scaleWidth(),
                 y2 * surface.scaleHeight(), colour);
}

void DrawCentrePlate(MapSurface& surface, const Game& game, MapStyle style, int province) {
    const Province& p = game.provinces[province];
    const int owner = FindCountry(game, p.owner);
    const double lx = p.x1 * surface.scaleWidth();
    const double ly = p.y1 * surface.scaleHeight();
    const double w = 3 * surface.textWidth(QStringLiteral("O"));
    const double h = 1.7 * surface.textHeight(QStringLiteral("O"));

    surface.setForeColour(kBlack);
    surface.setDrawWidth(1);
    if (isColourStyle(style)) {
        surface.setFillColour(owner != 0 ? game.countries[owner].fillColour : kMidGrey);
    } else {
        surface.setFillColour(kBlack);
    }
    const double left = lx - w / 2 - kTwipsPerPixel;
    const double top = ly - 0.2 * h;
    surface.box(left, top, left + w, top + h, kBlack);

    surface.setForeColour(kWhite);
    surface.setFillColour(kWhite);
    const QString abbrev = QString::fromStdString(p.abbrev);
    surface.setCurrentPosition(lx - surface.textWidth(abbrev) / 2,
                               ly - 0.4 * surface.textHeight(abbrev));
    surface.print(abbrev);
    if (owner != 0) {
        const QString ownerAbbrev = QString::fromStdString(game.countries[owner].abbrev);
        surface.setCurrentPosition(lx - surface.textWidth(ownerAbbrev) / 2,
                                   ly + 0.4 * surface.textHeight(ownerAbbrev));
        surface.print(ownerAbbrev);
    }
}

} // namespace wem::view
