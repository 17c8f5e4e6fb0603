// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/DragSymbol.h"

#include "map/MapInteraction.h"
#include "map/MapPicture.h"
#include "model/Game.h"
#include "model/Lookups.h"
#include "view/MapSurface.h"
#include "view/Shapes.h"

#include <algorithm>

namespace wem::app {

namespace {

QImage symbolOn(const Game& game, MapStyle style, const Unit& unit, double resolution,
                const QColor& background) {
    view::MapSurface surface;
    surface.setResolution(resolution);
    surface.clear(DragSymbol::kSymbolPixels, DragSymbol::kSymbolPixels, background);
    const int country = FindCountry(game, unit.country);
    if (unit.type == "F") {
        view::DrawFleet(surface, game, style, 0.5F, 0.5F, country, 1.0F);
    } else {
        view::DrawArmy(surface, game, style, 0.5F, 0.5F, country, 1.0F);
    }
    return surface.image();
}

} // namespace

// The map surface has no transparency, so the symbol is drawn on black and on white: where
// the two differ the background shows through, and over black a pixel holds its colour
// already multiplied by its opacity.
QImage DragSymbol::UnitSymbol(const Game& game, MapStyle style, int unit, double resolution) {
    const Unit& dragged = game.units[unit];
    const QImage onBlack = symbolOn(game, style, dragged, resolution, Qt::black);
    const QImage onWhite = symbolOn(game, style, dragged, resolution, Qt::white);
    QImage symbol(onBlack.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < symbol.height(); ++y) {
        for (int x = 0; x < symbol.width(); ++x) {
            const QRgb black = onBlack.pixel(x, y);
            const QRgb white = onWhite.pixel(x, y);
            const int shows = std::max({qRed(white) - qRed(black), qGreen(white) - qGreen(black),
                                        qBlue(white) - qBlue(black), 0});
            const int alpha = 255 - shows;
            symbol.setPixel(x, y,
                            qRgba(std::min(qRed(black), alpha), std::min(qGreen(black), alpha),
                                  std::min(qBlue(black), alpha), alpha));
        }
    }
    return symbol;
}

DragSymbol::DragSymbol(const Game& game, const MapInteraction& interaction, MapPicture& picMap,
                       std::function<MapStyle()> style, QObject* parent)
    : QObject(parent), m_game(game), m_picMap(picMap), m_style(std::move(style)) {
    connect(&interaction, &MapInteraction::unitDragged, this, &DragSymbol::follow);
    connect(&interaction, &MapInteraction::dragEnded, this, &DragSymbol::drop);
}

void DragSymbol::follow(int unit, QPointF at) {
    const double resolution = m_picMap.sharpScale();
    if (unit != m_unit || resolution != m_resolution || m_symbol.isNull()) {
        m_unit = unit;
        m_resolution = resolution;
        m_symbol = UnitSymbol(m_game, m_style(), unit, resolution);
    }
    m_picMap.setDragSymbol(m_symbol, m_resolution, at / view::kTwipsPerPixel);
}

void DragSymbol::drop() {
    m_unit = 0;
    m_symbol = QImage();
    if (m_picMap.showsDragSymbol()) {
        m_picMap.setDragSymbol(QImage(), 1.0, QPointF());
    }
}

} // namespace wem::app
