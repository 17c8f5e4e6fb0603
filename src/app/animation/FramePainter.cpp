// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FramePainter.h"

#include "animation/FrameMarks.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"

namespace wem::app {

namespace {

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

FramePainter::FramePainter(const Game& season, const QString& dataFolder, double resolution,
                           const QRect& part)
    : m_dataFolder(dataFolder), m_part(part), m_startSituation(withOwnersAtStart(season)),
      m_finalSituation(countsWithoutUnitDifference(season)) {
    for (view::MapSurface* background : {&m_startBackground, &m_finalBackground}) {
        background->setFont(view::MapFont());
        background->setResolution(resolution);
    }
}

void FramePainter::drawBackgrounds(const ViewOptions& options) {
    m_options = options;
    m_error =
        view::DrawMapBackground(m_startBackground, m_startSituation, options, m_dataFolder, m_part);
    if (m_error.isEmpty()) {
        m_error = view::DrawMapBackground(m_finalBackground, m_finalSituation, options,
                                          m_dataFolder, m_part);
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
    DrawFrameMarks(m_frame, frame, m_finalSituation, m_options->style);
    if (options.showCentreCount) {
        view::DrawCentreCounts(m_frame, frame.finalOwners ? m_finalSituation : m_startSituation,
                               options);
    }
    return m_frame.image();
}

} // namespace wem::app
