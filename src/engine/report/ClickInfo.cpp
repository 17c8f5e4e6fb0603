// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ClickInfo.h"

#include "model/Lookups.h"
#include "model/OrderText.h"

#include <optional>

namespace wem {

namespace {

struct Candidate {
    double x;
    double y;
    int unit = 0;     // index into units, or
    int province = 0; // index of a supply centre
};

double squaredDistance(double x1, double y1, double x2, double y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

bool startsAt(const std::string& line, std::size_t position, const std::string& part) {
    return line.size() >= position + part.size() && line.compare(position, part.size(), part) == 0;
}

// The unit's movement line of this season, found by where the unit started: the last line
// before "ADJUSTMENTS" with the country from the third and the origin from the ninth
// character.
std::string movementLineOf(const Game& game, const Unit& unit) {
    std::string found;
    for (const std::string& line : game.gameText) {
        if (line == "ADJUSTMENTS") {
            break;
        }
        if (startsAt(line, 8, unit.origin) && startsAt(line, 2, unit.country)) {
            found = line;
        }
    }
    return found;
}

std::string unitCaption(const Game& game, const Unit& unit) {
    if (unit.origin.empty()) {
        return "new unit";
    }
    const std::string line = movementLineOf(game, unit);
    return line.empty() ? "no information" : trimBlanks(line);
}

void describeCentre(const Game& game, int province, ClickInfo& info) {
    const Province& centre = game.provinces[province];
    const int country = FindCountry(game, centre.owner);
    if (country == 0) {
        info.background = Rgb(128, 128, 128);
        info.text = Rgb(255, 255, 255);
        info.caption = centre.abbrev + ": neutral";
        return;
    }
    info.background = game.countries[country].fillColour;
    info.text = game.countries[country].textColour;
    info.caption = centre.abbrev + ": " + centre.owner;
}

std::optional<Candidate> nearestCandidate(const Game& game, double x, double y, double w, double h,
                                          double letterHeight) {
    std::optional<Candidate> nearest;
    double best = 100 * w * w;
    auto consider = [&](double px, double py, int unit, int province) {
        const double d = squaredDistance(x, y, px, py);
        if (d < best) {
            best = d;
            nearest = Candidate{px, py, unit, province};
        }
    };
    if (game.stage != "moves") {
        for (int u = 1; u <= game.units.count(); ++u) {
            const Unit& unit = game.units[u];
            const int p = FindProvince(game, unit.location);
            if (p == 0) {
                continue;
            }
            const Province& at = game.provinces[p];
            if (unit.status == "dislodged") {
                consider(w * at.x1, h * at.y1, u, 0);
            } else {
                consider(w * at.x2, h * at.y2, u, 0);
            }
        }
    }
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& centre = game.provinces[p];
        if (centre.supplyCentre) {
            consider(w * centre.x1, h * centre.y1 + 0.6 * letterHeight, 0, p);
        }
    }
    return nearest;
}

} // namespace

ClickInfo ShowClickInfo(const Game& game, double x, double y, double scaleWidth, double scaleHeight,
                        double letterHeight) {
    ClickInfo info;
    info.caption = "no information";
    info.x = x;
    info.y = y;
    const auto nearest = nearestCandidate(game, x, y, scaleWidth, scaleHeight, letterHeight);
    if (!nearest) {
        return info;
    }
    info.x = nearest->x;
    info.y = nearest->y;
    if (nearest->province != 0) {
        describeCentre(game, nearest->province, info);
    } else {
        info.caption = unitCaption(game, game.units[nearest->unit]);
    }
    return info;
}

double clickInfoLeft(const ClickInfo& info, double labelWidth, double scaleWidth) {
    double left = info.x - labelWidth / 2;
    if (left < 0) {
        left = 0;
    }
    if (left + labelWidth > scaleWidth) {
        left = scaleWidth - labelWidth;
    }
    return left;
}

double clickInfoTop(const ClickInfo& info, double labelHeight) {
    return info.y - labelHeight;
}

} // namespace wem
