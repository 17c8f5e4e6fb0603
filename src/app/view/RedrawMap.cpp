// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RedrawMap.h"

#include "model/CentreCounts.h"
#include "model/Lookups.h"
#include "view/Shapes.h"

#include <QDir>

namespace wem::view {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool hasUnitIn(const Game& game, const std::string& abbrev) {
    return FindUnitAt(game, abbrev) != 0;
}

QString stageCaption(const std::string& stage) {
    if (stage == "moves") {
        return QStringLiteral("before moves");
    }
    if (stage == "retreats") {
        return QStringLiteral("before retreats");
    }
    if (stage == "adjustments") {
        return QStringLiteral("before adjustments");
    }
    return QStringLiteral("end");
}

void drawOwnerBorder(MapSurface& surface, const QString& label, Colour colour) {
    const double th = surface.textHeight(label);
    const double x = surface.currentX() - surface.textWidth(QStringLiteral(" ")) / 2;
    const double y = surface.currentY() + 0.1 * th;
    surface.setFillSolid(false);
    surface.setDrawWidth(2);
    surface.box(x, y, x + surface.textWidth(QStringLiteral(" ") + label), y + 0.8 * th, colour);
    surface.setFillSolid(true);
    surface.setDrawWidth(1);
}

void drawLabelsAndDots(MapSurface& surface, const Game& game, const ViewOptions& options) {
    for (const Province& p : game.provinces) {
        const std::size_t dot = p.abbrev.find('.');
        const QString label =
            qs(dot == std::string::npos ? p.abbrev : p.abbrev.substr(p.abbrev.size() - 1));
        const double lx = p.x1 * surface.scaleWidth();
        const double ly = p.y1 * surface.scaleHeight();
        const double tw = surface.textWidth(label);
        const double th = surface.textHeight(label);
        surface.setCurrentPosition(lx - tw / 2, ly - th / 2);
        surface.print(label);
        if (!p.supplyCentre) {
            continue;
        }
        const int owner = FindCountry(game, p.owner);
        if (owner != 0 && options.colourBordersByOwner) {
            surface.setCurrentPosition(lx - tw / 2, ly - th / 2);
            drawOwnerBorder(surface, label, game.countries[owner].fillColour);
        }
        surface.circle(lx, ly + 0.6 * th, 45);
    }
}

void drawCaptions(MapSurface& surface, const Game& game) {
    const QString o = QStringLiteral("O");
    const double x = surface.textWidth(o);
    const double th = surface.textHeight(o);
    surface.setBold(true);
    surface.setCurrentPosition(x, 0.5 * th);
    surface.print(qs(game.title));
    surface.setBold(false);
    surface.setBold(true);
    surface.setCurrentPosition(x, 1.5 * th);
    surface.print(qs(game.season) + QLatin1Char(' ') + QString::number(game.year));
    surface.setBold(false);
}

void drawStandoffs(MapSurface& surface, const Game& game) {
    for (const Province& p : game.provinces) {
        if (!p.retreatOpen && p.abbrev.size() == 3 && !hasUnitIn(game, p.abbrev)) {
            surface.drawPiece([&] { DrawStandoffMarker(surface, p.x2, p.y2); });
        }
    }
}

// The unit that took a dislodged unit's place: the last one there that is not dislodged.
int newOccupant(const Game& game, const Unit& dislodged) {
    int found = 0;
    for (int k = 1; k <= game.units.count(); ++k) {
        const Unit& unit = game.units[k];
        if (SameProvince(unit.location, dislodged.location) && unit.status != "dislodged") {
            found = k;
        }
    }
    return found;
}

void drawDislodgements(MapSurface& surface, const Game& game, const ViewOptions& options) {
    for (const Unit& j : game.units) {
        if (j.status != "dislodged" || hasUnitIn(game, j.dislodgedFrom)) {
            continue;
        }
        const int k = newOccupant(game, j);
        if (k == 0) {
            continue;
        }
        const Unit& attacker = game.units[k];
        const int from = FindProvince(game, j.dislodgedFrom);
        const int to = FindProvince(game, attacker.location);
        const int country = FindCountry(game, attacker.country);
        if (from == 0 || to == 0) {
            continue;
        }
        const Colour colour =
            options.colourStyle() && country != 0 ? game.countries[country].fillColour : kBlack;
        surface.drawPiece([&] {
            DrawDislodgeLine(surface, game.provinces[from].x2, game.provinces[from].y2,
                             game.provinces[to].x2, game.provinces[to].y2, colour);
        });
    }
}

// Units whose status is the given one, at the unit point (in place) or the label point
// (dislodged).
void drawUnits(MapSurface& surface, const Game& game, const ViewOptions& options,
               const std::string& status, bool atLabelPoint, float scale) {
    for (const Unit& unit : game.units) {
        if (unit.status != status) {
            continue;
        }
        const int p = FindProvince(game, unit.location);
        const int country = FindCountry(game, unit.country);
        if (p == 0 || country == 0) {
            continue;
        }
        const Province& place = game.provinces[p];
        const float x = atLabelPoint ? place.x1 : place.x2;
        const float y = atLabelPoint ? place.y1 : place.y2;
        surface.drawPiece([&] {
            if (unit.type == "A") {
                DrawArmy(surface, game, options.style, x, y, country, scale);
            } else {
                DrawFleet(surface, game, options.style, x, y, country, scale);
            }
        });
    }
}

void drawCentrePlates(MapSurface& surface, const Game& game, const ViewOptions& options) {
    for (int p = 1; p <= game.provinces.count(); ++p) {
        if (game.provinces[p].supplyCentre) {
            surface.drawPiece([&] { DrawCentrePlate(surface, game, options.style, p); });
        }
    }
}

// In the adjustments stage a colour count shows the difference to the units: 5(+1).
QString colourCountText(const Game& game, const Country& country) {
    const int n = countCentresOwnedBy(game, country.abbrev);
    QString text = QString::number(n);
    if (game.stage == "adjustments") {
        const int difference = n - countUnitsOf(game, country.abbrev);
        if (difference != 0) {
            text += QLatin1Char('(') + (difference > 0 ? QStringLiteral("+") : QString()) +
                    QString::number(difference) + QLatin1Char(')');
        }
    }
    return text;
}

void drawColourCounts(MapSurface& surface, const Game& game) {
    const QString o = QStringLiteral("O");
    const double th = surface.textHeight(o);
    const double h = 0.4 * th;
    const double w = (game.stage == "adjustments" ? 4.5 : 2.5) * surface.textWidth(o);
    const double x = surface.scaleWidth() - w - h;
    double y = h;
    for (const Country& country : game.countries) {
        const QString text = colourCountText(game, country);
        surface.setForeColour(kBlack);
        surface.setFillColour(country.fillColour);
        surface.setDrawWidth(1);
        surface.box(x, y, x + w, y + th, kBlack);
        surface.setCurrentPosition(x + w / 2 - surface.textWidth(text) / 2, y);
        surface.setForeColour(country.textColour);
        surface.print(text);
        y += th;
    }
}

void drawPlainCounts(MapSurface& surface, const Game& game) {
    const QString o = QStringLiteral("O");
    const double th = surface.textHeight(o);
    const double h = 0.4 * th;
    const double w = 5.5 * surface.textWidth(o);
    const double x = surface.scaleWidth() - w - h;
    surface.setForeColour(kBlack);
    surface.setFillColour(kWhite);
    surface.setDrawWidth(1);
    surface.box(x, h, x + w, h + 7 * th, kBlack);
    double y = h;
    for (const Country& country : game.countries) {
        surface.setForeColour(kBlack);
        surface.setCurrentPosition(x + surface.textWidth(o) / 2, y);
        surface.print(qs(country.abbrev) + QStringLiteral(": ") +
                      QString::number(countCentresOwnedBy(game, country.abbrev)));
        y += th;
    }
}

} // namespace

QString MapBitmapName(MapStyle style) {
    switch (style) {
    case MapStyle::Colour3D:
    case MapStyle::Colour:
        return QStringLiteral("map.bmp");
    case MapStyle::Grey:
        return QStringLiteral("mapgrey.bmp");
    case MapStyle::BlackWhite:
        break;
    }
    return QStringLiteral("mapbw.bmp");
}

QString DrawMapBackground(MapSurface& surface, const Game& game, const ViewOptions& options,
                          const QString& dataFolder, const QRect& part) {
    const QString bitmap = QDir(dataFolder).filePath(MapBitmapName(options.style));
    if (!surface.loadPicture(bitmap, part)) {
        surface.clear(surface.mapSize().width(), surface.mapSize().height(), Qt::white);
        return MissingBitmapMessage(bitmap);
    }
    DrawLabelsAndCaptions(surface, game, options);
    return {};
}

QString MissingBitmapMessage(const QString& path) {
    return QStringLiteral("The map picture %1 cannot be read.").arg(QDir::toNativeSeparators(path));
}

void DrawLabelsAndCaptions(MapSurface& surface, const Game& game, const ViewOptions& options) {
    surface.setForeColour(kBlack);
    surface.setFillColour(kBlack);
    surface.setFillSolid(true);
    surface.setDrawWidth(1);
    surface.setBold(false);

    drawLabelsAndDots(surface, game, options);
    drawCaptions(surface, game);
}

void DrawStageCaption(MapSurface& surface, const Game& game) {
    const QString o = QStringLiteral("O");
    surface.setCurrentPosition(surface.textWidth(o), 2.5 * surface.textHeight(o));
    surface.print(stageCaption(game.stage));
}

void DrawCentreCounts(MapSurface& surface, const Game& game, const ViewOptions& options) {
    if (options.colourStyle()) {
        drawColourCounts(surface, game);
    } else {
        drawPlainCounts(surface, game);
    }
}

void DrawSituation(MapSurface& surface, const Game& game, const ViewOptions& options) {
    if (game.stage == "retreats") {
        drawStandoffs(surface, game);
        drawDislodgements(surface, game, options);
    }
    drawUnits(surface, game, options, "", false, 1.0f);
    drawUnits(surface, game, options, "dislodged", true, 0.75f);
    if (options.showCentreOwners) {
        drawCentrePlates(surface, game, options);
    }
    if (options.showCentreCount) {
        surface.drawPiece([&] { DrawCentreCounts(surface, game, options); });
    }
}

QString RedrawMap(MapSurface& surface, const Game& game, const ViewOptions& options,
                  const QString& dataFolder, const QRect& part) {
    if (QString error = DrawMapBackground(surface, game, options, dataFolder, part);
        !error.isEmpty()) {
        return error;
    }
    DrawStageCaption(surface, game);
    DrawSituation(surface, game, options);
    return {};
}

} // namespace wem::view
