// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws on the map the units that decided the result lines chosen in the Results pane:
// the supports counted (green, "+1" beside them), the units it had to beat or that beat
// it (red, their strength beside them; the one that settled it solid, the others dashed),
// a move that cut a support or dislodged the unit, a disrupted convoy's fleet (dashed) and
// the move that dislodged it. Drawn over the map by picMap, never
// into the map's image, so exports and prints never show it.

#include "explain/Explanation.h"
#include "map/MapPicture.h"

#include <QList>
#include <QObject>

namespace wem {
struct Game;
}

namespace wem::app {

class PlaceShapes;
class ResultsPane;

class ReasonsOverlay : public QObject {
    Q_OBJECT
public:
    static const QColor kSupportColour;
    static const QColor kOpponentColour;

    ReasonsOverlay(const ResultsPane& pane, const PlaceShapes& shapes, const Game& game,
                   MapPicture& picMap, QObject* parent);

    // The game-text lines of the chosen result lines.
    void showReasons(const QList<int>& gameTextLines);

private:
    void addUnit(const OrderMention& unit, const QColor& colour, bool dashed, const QString& label);
    void addStrength(const OrderMention& unit, const Strength& strength, const QColor& colour,
                     bool dashed);
    void addReasons(const OrderExplanation& e, const SeasonExplanation& season);

    const ResultsPane& m_pane;
    const PlaceShapes& m_shapes;
    const Game& m_game;
    MapPicture& m_picMap;
    QList<MapPicture::Outline> m_outlines;
    QList<MapPicture::Label> m_labels;
};

} // namespace wem::app
