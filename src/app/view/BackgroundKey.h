// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the map's background layer is drawn from: the bitmap, the font and the
// resolution, each province's label, label point, supply-centre dot and owner border, and
// the caption lines. Two situations with equal keys have the same background, pixel for
// pixel.

#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QFont>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace wem::view {

struct BackgroundKey {
    struct Place {
        std::string abbrev;
        float x1 = 0;
        float y1 = 0;
        bool supplyCentre = false;
        // The owner's fill colour when the centre is framed in it.
        std::optional<Colour> border;
        bool operator==(const Place&) const = default;
    };

    QString bitmap;
    QString font;
    double resolution = 1.0;
    std::vector<Place> places;
    std::string title;
    std::string season;
    int year = 0;
    std::string stage;

    static BackgroundKey of(const Game& game, const ViewOptions& options, const QFont& font,
                            double resolution);
    bool operator==(const BackgroundKey&) const = default;
};

} // namespace wem::view
