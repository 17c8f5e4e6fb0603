// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paints the frames of one season's animation on an off-screen surface of the map's size,
// each with the view options of its moment, so that the Map menu takes effect at once.
// The two map backgrounds (centre owners at the season's start, and after it) are drawn
// when the options change; each frame copies one of them and draws the support marks, the
// convoy lines, the units and the centre counts on it, so a frame costs a copy and a few
// shapes.

#include "animation/Frame.h"
#include "game/ViewOptions.h"
#include "model/Game.h"
#include "view/MapSurface.h"

#include <QImage>
#include <QString>
#include <optional>

namespace wem::app {

class FramePainter {
public:
    // The frames are painted at `resolution` device pixels per map pixel, for the whole
    // map or the part of it `part` asks for (as DrawMapBackground takes it).
    FramePainter(const Game& season, const QString& dataFolder, double resolution = 1.0,
                 const QRect& part = {});

    // The frame drawn in the map style and with the centre count of `options`.
    const QImage& paint(const Frame& frame, const ViewOptions& options);
    // Where the frame lies on the whole map at the resolution (device pixels).
    QPoint origin() const { return m_frame.origin(); }

    // "" when the last paint had its backgrounds, else why not (a map bitmap that cannot be
    // read); the frame is then left empty.
    const QString& error() const { return m_error; }

private:
    void drawBackgrounds(const ViewOptions& options);

    QString m_dataFolder;
    QRect m_part;
    // The options the backgrounds were drawn with; none before the first paint.
    std::optional<ViewOptions> m_options;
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
