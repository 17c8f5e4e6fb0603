// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ReasonsOverlay.h"

#include "map/PlaceShapes.h"
#include "model/Game.h"
#include "model/Lookups.h"
#include "results/ResultPlacesOverlay.h"
#include "results/ResultsModel.h"
#include "results/ResultsPane.h"

namespace wem::app {

namespace {

// How far above a unit's point its label sits, in map pixels, clear of the unit.
constexpr double kLabelRise = 15.0;

// The location record of the unit an explanation names ("A(mun)": mun), 0 for none.
int recordOf(const Game& game, const OrderMention& unit) {
    const auto open = unit.unit.find('(');
    const auto close = unit.unit.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return 0;
    }
    return FindProvince(game, unit.unit.substr(open + 1, close - open - 1));
}

QString strengthLabel(const Strength& strength) {
    return QString::number(strength.value);
}

} // namespace

const QColor ReasonsOverlay::kSupportColour(0, 150, 60);
const QColor ReasonsOverlay::kOpponentColour(210, 20, 30);

ReasonsOverlay::ReasonsOverlay(const ResultsPane& pane, const PlaceShapes& shapes, const Game& game,
                               MapPicture& picMap, QObject* parent)
    : QObject(parent), m_pane(pane), m_shapes(shapes), m_game(game), m_picMap(picMap) {
    connect(&pane, &ResultsPane::linesChosen, this, &ReasonsOverlay::showReasons);
}

void ReasonsOverlay::addUnit(const OrderMention& unit, const QColor& colour, bool dashed,
                             const QString& label) {
    const int record = recordOf(m_game, unit);
    if (record == 0) {
        return;
    }
    const QSize mapSize = m_picMap.mapSize();
    m_outlines.append({m_shapes.of(record, mapSize), colour, dashed});
    if (!label.isEmpty()) {
        const Province& province = m_game.provinces[record];
        m_labels.append(
            {QPointF(province.x2 * mapSize.width(), province.y2 * mapSize.height() - kLabelRise),
             label, colour});
    }
}

// The unit with its strength, and the supports counted in it.
void ReasonsOverlay::addStrength(const OrderMention& unit, const Strength& strength,
                                 const QColor& colour, bool dashed) {
    addUnit(unit, colour, dashed, strengthLabel(strength));
    for (const CountedSupport& support : strength.supports) {
        if (support.use == SupportUse::Counted) {
            addUnit(support.support, kSupportColour, false, QStringLiteral("+1"));
        }
    }
}

void ReasonsOverlay::addReasons(const OrderExplanation& e, const SeasonExplanation& season) {
    if (e.move && !e.move->opponents.empty()) {
        for (std::size_t k = 0; k < e.move->opponents.size(); ++k) {
            const Opponent& opponent = e.move->opponents[k];
            addStrength(opponent.order, opponent.strength, kOpponentColour,
                        static_cast<int>(k) != e.move->decisive);
        }
    }
    const bool weighed = e.move && e.move->outcome != MoveOutcome::ConvoyFailed &&
                         e.move->outcome != MoveOutcome::Paradox &&
                         e.move->outcome != MoveOutcome::Rejected;
    if (weighed) {
        addStrength(e.order, e.move->strength, ResultPlacesOverlay::kUnitColour, false);
    }
    if (e.move && e.move->convoy) {
        addUnit(*e.move->convoy, kOpponentColour, true, QString());
        const auto at = static_cast<std::size_t>(e.move->convoy->line) - 1;
        if (at < season.orders.size() && season.orders[at].dislodged) {
            const Dislodgement& fleet = *season.orders[at].dislodged;
            addStrength(fleet.by, fleet.attack, kOpponentColour, false);
        }
    }
    if (e.support && e.support->cutBy) {
        addUnit(*e.support->cutBy, kOpponentColour, false, tr("cut"));
    }
    if (e.dislodged) {
        addStrength(e.dislodged->by, e.dislodged->attack, kOpponentColour, false);
    }
    if (!e.move && !e.attackedBy.empty()) {
        addStrength(e.order, e.holding, ResultPlacesOverlay::kUnitColour, false);
        for (const OrderMention& attack : e.attackedBy) {
            const auto at = static_cast<std::size_t>(attack.line) - 1;
            if (at < season.orders.size() && season.orders[at].move) {
                addStrength(attack, season.orders[at].move->strength, kOpponentColour, true);
            }
        }
    }
}

void ReasonsOverlay::showReasons(const QList<int>& gameTextLines) {
    m_outlines.clear();
    m_labels.clear();
    const std::optional<SeasonExplanation>& season = m_pane.model().explanation();
    if (season) {
        for (int line : gameTextLines) {
            const auto at = static_cast<std::size_t>(line) - 1;
            if (line >= 1 && at < season->orders.size()) {
                addReasons(season->orders[at], *season);
            }
        }
    }
    m_picMap.setOutlines(MapPicture::Overlay::Reasons, m_outlines);
    m_picMap.setLabels(MapPicture::Overlay::Reasons, m_labels);
}

} // namespace wem::app
