// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a result line shows its outcome in the Results pane: the lines that tell of something
// going wrong or changing the board (failed moves, standoffs, cut supports, refused orders,
// dislodgements, retreats, disbands, builds, removals) stand out by colour and a small
// symbol, each outcome its own; the line's words stay the report's.

#include "report/ResultLines.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace wem::app {

struct OutcomeStyle {
    bool standsOut = false;
    QColor colour;       // of the text and the symbol; invalid: the list's own
    QString description; // what the outcome means, for the line's tooltip
};

OutcomeStyle StyleOf(Outcome outcome);

// The outcome's symbol, or a transparent one of the same size, so that every line's text
// starts at the same place.
QIcon OutcomeIcon(Outcome outcome);

} // namespace wem::app
