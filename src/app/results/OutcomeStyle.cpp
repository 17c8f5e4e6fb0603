// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/OutcomeStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <utility>
#include <vector>

namespace wem::app {

namespace {

constexpr int kIconPixels = 14;

QString tr(const char* text) {
    return QCoreApplication::translate("OutcomeStyle", text);
}

// The symbols on a 14 x 14 grid, drawn in the outcome's colour: lines through the points of
// each stroke, and rings (centre and radius).
struct Symbol {
    std::vector<std::vector<QPointF>> strokes;
    std::vector<std::pair<QPointF, qreal>> rings;
};

Symbol symbolOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::FailedMove:
    case Outcome::Failed: // an arrow stopped at a bar
        return {{{{1, 7}, {9, 7}}, {{6, 4}, {9, 7}, {6, 10}}, {{12, 2}, {12, 12}}}, {}};
    case Outcome::Standoff: // two arrows meeting at a bar
        return {{{{0, 7}, {5, 7}},
                 {{3, 5}, {5, 7}, {3, 9}},
                 {{14, 7}, {9, 7}},
                 {{11, 5}, {9, 7}, {11, 9}},
                 {{7, 2}, {7, 12}}},
                {}};
    case Outcome::CutSupport: // a line cut through
        return {{{{1, 10}, {5, 6}}, {{9, 8}, {13, 4}}, {{5, 12}, {9, 2}}}, {}};
    case Outcome::Rejected: // a barred circle
        return {{{{3, 11}, {11, 3}}}, {{{7, 7}, 5.5}}};
    case Outcome::Dislodged: // an exclamation mark
        return {{{{7, 1}, {7, 9}}}, {{{7, 12}, 1}}};
    case Outcome::Retreated: // an arrow turning back
        return {{{{12, 12}, {12, 7}, {10, 4}, {7, 3}, {4, 5}, {3, 8}}, {{1, 5}, {3, 8}, {6, 6}}},
                {}};
    case Outcome::FailedRetreat:
    case Outcome::Disbanded: // a cross
        return {{{{3, 3}, {11, 11}}, {{11, 3}, {3, 11}}}, {}};
    case Outcome::Built: // a plus
        return {{{{7, 2}, {7, 12}}, {{2, 7}, {12, 7}}}, {}};
    case Outcome::Removed: // a minus
        return {{{{2, 7}, {12, 7}}}, {}};
    case Outcome::None:
    case Outcome::Stood:
    case Outcome::Moved:
        break;
    }
    return {};
}

void drawSymbol(QPainter& painter, Outcome outcome) {
    const Symbol symbol = symbolOf(outcome);
    for (const std::vector<QPointF>& stroke : symbol.strokes) {
        painter.drawPolyline(stroke.data(), static_cast<int>(stroke.size()));
    }
    for (const auto& [centre, radius] : symbol.rings) {
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

OutcomeStyle StyleOf(Outcome outcome) {
    struct Look {
        Outcome outcome;
        QColor colour; // invalid for the lines that do not stand out
        const char* description;
    };
    static const Look kLooks[] = {
        {Outcome::Stood, QColor(), QT_TRANSLATE_NOOP("OutcomeStyle", "Stood as ordered")},
        {Outcome::Moved, QColor(), QT_TRANSLATE_NOOP("OutcomeStyle", "Moved")},
        {Outcome::FailedMove, QColor(170, 30, 30),
         QT_TRANSLATE_NOOP("OutcomeStyle", "The move failed")},
        {Outcome::Standoff, QColor(120, 40, 160),
         QT_TRANSLATE_NOOP("OutcomeStyle",
                           "Standoff: the move failed, as did another move into the same "
                           "province")},
        {Outcome::CutSupport, QColor(185, 90, 0),
         QT_TRANSLATE_NOOP("OutcomeStyle", "The support was cut")},
        {Outcome::Failed, QColor(170, 30, 30),
         QT_TRANSLATE_NOOP("OutcomeStyle", "The order failed")},
        {Outcome::Rejected, QColor(105, 105, 105),
         QT_TRANSLATE_NOOP("OutcomeStyle", "Refused by the order checks")},
        {Outcome::Dislodged, QColor(205, 0, 0),
         QT_TRANSLATE_NOOP("OutcomeStyle", "The unit was dislodged")},
        {Outcome::Retreated, QColor(0, 90, 170),
         QT_TRANSLATE_NOOP("OutcomeStyle", "Dislodged, then retreated")},
        {Outcome::FailedRetreat, QColor(205, 0, 0),
         QT_TRANSLATE_NOOP("OutcomeStyle",
                           "Dislodged; the retreat failed and the unit was disbanded")},
        {Outcome::Disbanded, QColor(205, 0, 0),
         QT_TRANSLATE_NOOP("OutcomeStyle", "Dislodged and disbanded")},
        {Outcome::Built, QColor(0, 130, 40), QT_TRANSLATE_NOOP("OutcomeStyle", "A unit was built")},
        {Outcome::Removed, QColor(150, 45, 0),
         QT_TRANSLATE_NOOP("OutcomeStyle", "A unit was removed")},
    };
    for (const Look& look : kLooks) {
        if (look.outcome == outcome) {
            return {look.colour.isValid(), look.colour, tr(look.description)};
        }
    }
    return {};
}

QIcon OutcomeIcon(Outcome outcome) {
    QPixmap symbol(kIconPixels, kIconPixels);
    symbol.fill(Qt::transparent);
    const OutcomeStyle style = StyleOf(outcome);
    if (style.standsOut) {
        QPainter painter(&symbol);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(style.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        drawSymbol(painter, outcome);
    }
    return QIcon(symbol);
}

} // namespace wem::app
