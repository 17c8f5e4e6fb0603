// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The season report line by line, each line with what it tells of its order: whether the
// order stood, moved, failed, was cut, dislodged, retreated or disbanded, built or removed,
// and where its unit stood and went. The window shows the report so and outlines a line's
// provinces; the words are the report's own.

#include "model/Game.h"

#include <string>
#include <vector>

namespace wem {

enum class Outcome {
    None,          // no order: title, season, headings, empty lines, the centre list
    Stood,         // carried out as written: a hold, a support, a convoy
    Moved,         // a move that succeeded
    FailedMove,    // a move that failed (its convoy disrupted included)
    Standoff,      // a failed move into a province that another failed move aimed at too
    CutSupport,    // a support cut by an attack
    Failed,        // any other order marked failed without a reason
    Rejected,      // refused by the checks: syntax error, no such unit, impossible move...
    Dislodged,     // the unit was dislodged; its retreat is still to come
    Retreated,     // dislodged, then retreated
    FailedRetreat, // dislodged, its retreat lost and the unit was removed
    Disbanded,     // dislodged and disbanded
    Built,         // an accepted build
    Removed,       // an accepted disband of the adjustments
};

struct ResultLine {
    std::string text;      // exactly as the season report writes it
    int gameTextLine = 0;  // the game-text line it shows, 0 for none
    std::string orderText; // the order as it was entered, "" for no order
    Outcome outcome = Outcome::None;
    int unitRecord = 0;        // the location where the order's unit stood (index into
                               // game.provinces), 0 when it names none
    int destinationRecord = 0; // where a move or a retreat went or tried to go, 0 for none

    bool operator==(const ResultLine&) const = default;
};

// The lines of SeasonReportLines, in their order, with their outcomes.
std::vector<ResultLine> SeasonResultLines(const Game& game);

} // namespace wem
