#include "animation/SeasonFrames.h"

#include "animation/Frame.h"

#include <cassert>

namespace wem::app {

SeasonFrames::SeasonFrames(const Game& season, const QString& dataFolder,
                           const UniformRandom& random)
    : m_painter(season, dataFolder) {
    AnimationTrackBuild built = buildAnimationTrack(season, random);
    m_track = std::move(built.track);
    m_error = std::move(built.error);
}

const QImage& SeasonFrames::paint(int frame, const ViewOptions& options) {
    assert(m_track && frame >= 0 && frame <= m_track->lastFrame);
    return m_painter.paint(composeFrame(*m_track, frame), options);
}

} // namespace wem::app
