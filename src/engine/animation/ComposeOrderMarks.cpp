// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/OrderMarks.h"
#include "model/Lookups.h"
#include "orders/OrderSyntax.h"
#include "phases/AdjustmentOrders.h"
#include "phases/RetreatOrders.h"

namespace wem {

namespace {

constexpr float kDislodgedScale = 0.75F;

MapPoint unitPoint(const Province& place) {
    return {place.x2, place.y2};
}

MapPoint labelPoint(const Province& place) {
    return {place.x1, place.y1};
}

MapPoint middle(MapPoint a, MapPoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

class Composer {
public:
    Composer(const Game& game, const EntryChecks& checks, bool colourStyle)
        : m_game(game), m_checks(checks), m_colourStyle(colourStyle) {}

    void addMove(const Order& order, bool marked);
    void addRetreat(const Order& order, bool marked);
    void addAdjustment(const Order& order, bool marked);
    void addUnitsInPlace();
    void addUnordered(bool dislodged);

    OrderMarks marks;

private:
    // The place of an abbreviation; nullptr when the map has none.
    const Province* place(const std::string& abbrev) const {
        const int p = FindProvince(m_game, abbrev);
        return p != 0 ? &m_game.provinces[p] : nullptr;
    }
    Colour countryColour(const std::string& country, bool marked) const {
        if (marked) {
            return kMarkedColour;
        }
        const int c = FindCountry(m_game, country);
        return m_colourStyle && c != 0 ? m_game.countries[c].fillColour : Rgb(0, 0, 0);
    }
    static Colour orColour(Colour colour, bool marked) { return marked ? kMarkedColour : colour; }
    void warnIf(bool marked, MapPoint at) {
        if (marked) {
            marks.warnings.push_back(at);
        }
    }

    const Game& m_game;
    const EntryChecks& m_checks;
    bool m_colourStyle;
};

void Composer::addMove(const Order& order, bool marked) {
    const Province* unit = place(order.location);
    if (unit == nullptr) {
        return;
    }
    const MapPoint from = unitPoint(*unit);
    const Province* other = place(order.location2);
    if (order.kind == "HOLD") {
        marks.holds.push_back({from, countryColour(order.country, marked)});
        warnIf(marked, from);
    } else if (order.kind == "-" && other != nullptr) {
        marks.arrows.push_back(
            {from, unitPoint(*other), countryColour(order.country, marked), kMoveArrowWidth});
        warnIf(marked, middle(from, unitPoint(*other)));
    } else if ((order.kind == "S" || order.kind == "C") && other != nullptr) {
        const bool support = order.kind == "S";
        const Colour colour = orColour(support ? kSupportColour : kConvoyColour, marked);
        const MapPoint helped = unitPoint(*other);
        warnIf(marked, middle(from, helped));
        if (support) {
            marks.frame.supports.push_back(
                {{from, helped, colour, kSupportLineWidth}, helped, order.unitType2 == "A"});
        } else {
            marks.frame.convoys.push_back({from, helped, colour, kConvoyLineWidth});
        }
        const Province* destination = place(order.dest2);
        if (order.kind2 != "HOLD" && destination != nullptr) {
            marks.arrows.push_back({helped, unitPoint(*destination), colour, kPathArrowWidth});
        }
    }
}

void Composer::addRetreat(const Order& order, bool marked) {
    const Province* unit = place(order.location);
    if (unit == nullptr) {
        return;
    }
    const MapPoint from = labelPoint(*unit);
    const Province* destination = place(order.location2);
    if (order.kind == "DISBAND") {
        marks.removals.push_back({from, orColour(kRemovalColour, marked), kDislodgedScale});
    } else if (order.kind == "RETREAT" && destination != nullptr) {
        marks.arrows.push_back(
            {from, unitPoint(*destination), countryColour(order.country, marked), kMoveArrowWidth});
    }
}

void Composer::addAdjustment(const Order& order, bool marked) {
    const Province* location = place(order.location);
    if (location == nullptr) {
        return;
    }
    const MapPoint at = unitPoint(*location);
    warnIf(marked && (order.kind == "DISBAND" || order.kind == "BUILD"), at);
    if (order.kind == "DISBAND") {
        marks.removals.push_back({at, orColour(kRemovalColour, marked)});
    } else if (order.kind == "BUILD") {
        marks.builds.push_back({{at, order.unitType != "F", FindCountry(m_game, order.country)},
                                countryColour(order.country, marked)});
    }
}

void Composer::addUnitsInPlace() {
    for (const Unit& unit : m_game.units) {
        const Province* location = place(unit.location);
        if (unit.status.empty() && location != nullptr) {
            marks.frame.units.push_back(
                {unitPoint(*location), unit.type == "A", FindCountry(m_game, unit.country)});
        }
    }
}

void Composer::addUnordered(bool dislodged) {
    for (int u : m_checks.unitsWithoutOrder) {
        if (u < 1 || u > m_game.units.count()) {
            continue;
        }
        if (const Province* location = place(m_game.units[u].location)) {
            marks.unordered.push_back({dislodged ? labelPoint(*location) : unitPoint(*location),
                                       kUnorderedColour, dislodged ? kDislodgedScale : 1.0F});
        }
    }
}

// One line split by the grammar of its stage.
Order splitLine(const std::string& line, EntryStage stage) {
    Order order;
    order.text = line;
    switch (stage) {
    case EntryStage::Moves:
        SplitOrder(order);
        break;
    case EntryStage::Retreats: {
        Game scratch;
        scratch.orders.append(order);
        SplitRetreatOrders(scratch);
        order = scratch.orders[1];
        break;
    }
    case EntryStage::Adjustments:
        SplitAdjustmentOrder(order);
        break;
    }
    return order;
}

const SortedList& linesOf(const Game& game, EntryStage stage) {
    switch (stage) {
    case EntryStage::Retreats:
        return game.retreatList;
    case EntryStage::Adjustments:
        return game.adjustmentList;
    case EntryStage::Moves:
        break;
    }
    return game.orderList;
}

} // namespace

OrderMarks ComposeOrderMarks(const Game& game, EntryStage stage, const EntryChecks& checks,
                             bool colourStyle) {
    Composer composer(game, checks, colourStyle);
    const SortedList& lines = linesOf(game, stage);
    for (int i = 0; i < lines.count(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        const bool marked = n < checks.marked.size() && checks.marked[n];
        const Order order = splitLine(lines.at(i), stage);
        switch (stage) {
        case EntryStage::Moves:
            composer.addMove(order, marked);
            break;
        case EntryStage::Retreats:
            composer.addRetreat(order, marked);
            break;
        case EntryStage::Adjustments:
            composer.addAdjustment(order, marked);
            break;
        }
    }
    if (stage == EntryStage::Moves) {
        composer.addUnitsInPlace();
    }
    composer.addUnordered(stage == EntryStage::Retreats);
    return std::move(composer.marks);
}

} // namespace wem
