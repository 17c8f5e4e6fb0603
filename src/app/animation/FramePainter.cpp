// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FramePainter.h"

#include "view/Fonts.h"
#include "view/RedrawMap.h"
#include "view/Shapes.h"

namespace wem::app {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

// The animation's count boxes never show the difference to the units.
Game countsWithoutUnitDifference(const Game& season) {
    Game situation = season;
    situation.stage = "finished";
    return situation;
}

Game withOwnersAtStart(const Game& season) {
    Game situation = countsWithoutUnitDifference(season);
    for (Province& province : situation.provinces) {
        province.owner = province.ownerAtStart;
    }
    return situation;
}

} // namespace

FramePainter::FramePainter(const Game& season, const QString& dataFolder, double resolution)
    : m_dataFolder(dataFolder), m_startSituation(withOwnersAtStart(season)),
      m_finalSituation(countsWithoutUnitDifference(season)) {
    for (view::MapSurface* background : {&m_startBackground, &m_finalBackground}) {
        background->setFont(view::MapFont());
        background->setResolution(resolution);
    }
}

void FramePainter::drawBackgrounds(const ViewOptions& options) {
    m_options = options;
    m_error = view::DrawMapBackground(m_startBackground, m_startSituation, options, m_dataFolder);
    if (m_error.isEmpty()) {
        m_error =
            view::DrawMapBackground(m_finalBackground, m_finalSituation, options, m_dataFolder);
    }
}

const QImage& FramePainter::paint(const Frame& frame, const ViewOptions& options) {
    if (m_options != options) {
        drawBackgrounds(options);
    }
    if (!m_error.isEmpty()) {
        m_frame = view::MapSurface();
        return m_frame.image();
    }
    m_frame = frame.finalOwners ? m_finalBackground : m_startBackground;
    m_frame.setForeColour(kBlack);
    m_frame.setFillColour(kBlack);
    m_frame.setFillSolid(true);
    for (const SupportMark& mark : frame.supports) {
        drawSupport(mark);
    }
    for (const FrameLine& convoy : frame.convoys) {
        m_frame.setDrawWidth(convoy.width);
        m_frame.line(convoy.from.x * m_frame.scaleWidth(), convoy.from.y * m_frame.scaleHeight(),
                     convoy.to.x * m_frame.scaleWidth(), convoy.to.y * m_frame.scaleHeight(),
                     convoy.colour);
    }
    drawUnits(frame);
    if (options.showCentreCount) {
        view::DrawCentreCounts(m_frame, frame.finalOwners ? m_finalSituation : m_startSituation,
                               options);
    }
    return m_frame.image();
}

// The line to the supported unit, then a thick ring of the same colour around it that the
// unit itself covers when it is drawn.
void FramePainter::drawSupport(const SupportMark& mark) {
    const FrameLine& line = mark.line;
    const double sw = m_frame.scaleWidth();
    const double sh = m_frame.scaleHeight();
    m_frame.setDrawWidth(line.width);
    m_frame.line(line.from.x * sw, line.from.y * sh, line.to.x * sw, line.to.y * sh, line.colour);
    m_frame.setDrawWidth(kSupportHaloWidth);
    m_frame.setForeColour(line.colour);
    if (mark.armyHalo) {
        m_frame.circle(mark.haloAt.x * sw, mark.haloAt.y * sh, kArmyHaloRadiusTwips);
    } else {
        view::FillTriangle(m_frame, mark.haloAt.x * sw, mark.haloAt.y * sh, kFleetHaloCornerTwips);
    }
    m_frame.setForeColour(kBlack);
}

void FramePainter::drawUnits(const Frame& frame) {
    for (const FrameUnit& unit : frame.units) {
        if (unit.army) {
            view::DrawArmy(m_frame, m_finalSituation, m_options->style, unit.at.x, unit.at.y,
                           unit.country, 1.0f);
        } else {
            view::DrawFleet(m_frame, m_finalSituation, m_options->style, unit.at.x, unit.at.y,
                            unit.country, 1.0f);
        }
    }
}

} // namespace wem::app
