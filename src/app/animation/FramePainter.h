#pragma once

// Paints the frames of one season's animation on an off-screen surface of the map's size.
// The two map backgrounds (centre owners at the season's start, and after it) are drawn
// once; each frame copies one of them and draws the support marks, the convoy lines, the
// units and the centre counts on it, so a frame costs a copy and a few shapes.

#include "animation/Frame.h"
#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/MapSurface.h"

#include <QImage>
#include <QString>

namespace wem::app {

class FramePainter {
public:
    // The frames are painted at `resolution` device pixels per map pixel.
    FramePainter(const Game& season, const ViewOptions& options, const QString& dataFolder,
                 double resolution = 1.0);

    // "" when the backgrounds were drawn, else why not (a map bitmap that cannot be read).
    const QString& error() const { return m_error; }

    const QImage& paint(const Frame& frame);

private:
    void drawSupport(const SupportMark& mark);
    void drawUnits(const Frame& frame);

    ViewOptions m_options;
    // The season with the centres' owners at its start, and as it ended; both without a
    // stage whose counts show unit differences.
    Game m_startSituation;
    Game m_finalSituation;
    view::MapSurface m_startBackground;
    view::MapSurface m_finalBackground;
    view::MapSurface m_frame;
    QString m_error;
};

} // namespace wem::app
