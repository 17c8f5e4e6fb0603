// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the information label of the map (lblRightClickInfo) says about the unit or supply
// centre nearest to a press, and where it sits. The window measures and shows the label.

#include "model/Game.h"

#include <string>

namespace wem {

struct ClickInfo {
    std::string caption;
    Colour background = Rgb(255, 255, 255);
    Colour text = Rgb(0, 0, 0);
    // The point of the candidate the label belongs to, in the map's scale units (the press
    // itself when there was no candidate).
    double x = 0;
    double y = 0;
};

// The nearest candidate to (x, y) on a map of scaleWidth by scaleHeight: units only once
// the moves are resolved (a dislodged unit at its province's label point, others at the
// unit point), then every supply centre just below its label point (0.6 of letterHeight,
// the height of "O" in the map's font). Ties go to the candidate examined first.
ClickInfo ShowClickInfo(const Game& game, double x, double y, double scaleWidth, double scaleHeight,
                        double letterHeight);

// The label's left edge: centred on the point, kept inside 0..scaleWidth.
double clickInfoLeft(const ClickInfo& info, double labelWidth, double scaleWidth);

// The label's top edge: it sits just above the point.
double clickInfoTop(const ClickInfo& info, double labelHeight);

} // namespace wem
