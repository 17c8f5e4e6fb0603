// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/SeasonFrames.h"

#include <cassert>

namespace wem::app {

SeasonFrames::SeasonFrames(const Game& season, const QString& dataFolder,
                           const UniformRandom& random)
    : m_painter(season, dataFolder) {
    AnimationTrackBuild built = buildAnimationTrack(season, random);
    m_track = std::move(built.track);
    m_error = std::move(built.error);
}

Frame SeasonFrames::compose(int frame) const {
    assert(m_track && frame >= 0 && frame <= m_track->lastFrame);
    return composeFrame(*m_track, frame);
}

} // namespace wem::app
