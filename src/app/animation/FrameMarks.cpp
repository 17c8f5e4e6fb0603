// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameMarks.h"

#include "view/Shapes.h"

namespace wem::app {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

void drawLine(view::MapSurface& surface, const FrameLine& line) {
    const double sw = surface.scaleWidth();
    const double sh = surface.scaleHeight();
    surface.setDrawWidth(line.width);
    surface.line(line.from.x * sw, line.from.y * sh, line.to.x * sw, line.to.y * sh, line.colour);
}

} // namespace

void DrawSupportMark(view::MapSurface& surface, const SupportMark& mark) {
    drawLine(surface, mark.line);
    const double sw = surface.scaleWidth();
    const double sh = surface.scaleHeight();
    surface.setDrawWidth(kSupportHaloWidth);
    surface.setForeColour(mark.line.colour);
    if (mark.armyHalo) {
        surface.circle(mark.haloAt.x * sw, mark.haloAt.y * sh, kArmyHaloRadiusTwips);
    } else {
        view::FillTriangle(surface, mark.haloAt.x * sw, mark.haloAt.y * sh, kFleetHaloCornerTwips);
    }
    surface.setForeColour(kBlack);
}

void DrawFrameMarks(view::MapSurface& surface, const Frame& frame, const Game& game,
                    MapStyle style) {
    surface.setForeColour(kBlack);
    surface.setFillColour(kBlack);
    surface.setFillSolid(true);
    for (const SupportMark& mark : frame.supports) {
        DrawSupportMark(surface, mark);
    }
    for (const FrameLine& convoy : frame.convoys) {
        drawLine(surface, convoy);
    }
    for (const FrameUnit& unit : frame.units) {
        if (unit.army) {
            view::DrawArmy(surface, game, style, unit.at.x, unit.at.y, unit.country, 1.0F);
        } else {
            view::DrawFleet(surface, game, style, unit.at.x, unit.at.y, unit.country, 1.0F);
        }
    }
}

} // namespace wem::app
