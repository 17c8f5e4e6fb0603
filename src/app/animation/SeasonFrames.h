// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frames of one finished season's animation, exactly as the window plays them: the
// track is built once from the season's game text, and each frame is composed from it and
// painted with the view options of its moment. The window's playback and the animation
// files both take their frames from here, so a file shows the window's pixels.

#include "animation/AnimationTrack.h"
#include "animation/Frame.h"
#include "animation/FramePainter.h"
#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QImage>
#include <QString>
#include <chrono>
#include <optional>
#include <string>

namespace wem::app {

// Every frame shows for the frame pause (Timer2); after the last frame of a season the
// picture stays for the season pause (Timer1).
inline constexpr std::chrono::milliseconds kFramePause{10};
inline constexpr std::chrono::milliseconds kSeasonPause{1000};

class SeasonFrames {
public:
    // The random numbers make the units that disband after a dislodgement flicker out.
    SeasonFrames(const Game& season, const QString& dataFolder, const UniformRandom& random);

    // "" when the season can be animated, else why not; there are no frames then.
    const std::string& error() const { return m_error; }

    // The frames are 0 .. lastFrame(): kMoveSteps after a spring, twice that after an
    // autumn.
    int lastFrame() const { return m_track ? m_track->lastFrame : -1; }

    // What the frame shows: the units where they are, the marks, the counts.
    Frame compose(int frame) const;

    // The frame painted in the style and with the centre count of `options`; empty when the
    // map bitmap cannot be read (paintError says why). Valid until the next paint.
    const QImage& paint(int frame, const ViewOptions& options) {
        return paint(compose(frame), options);
    }
    const QImage& paint(const Frame& composed, const ViewOptions& options) {
        return m_painter.paint(composed, options);
    }
    const QString& paintError() const { return m_painter.error(); }

private:
    std::optional<AnimationTrack> m_track;
    std::string m_error;
    FramePainter m_painter;
};

} // namespace wem::app
