// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordermarks/EnteredLineChecks.h"

#include "orders/CheckOrderLines.h"
#include "phases/CheckPhaseLines.h"

namespace wem::app {

namespace {

LineCheck checkOf(const Game& game, EntryStage stage, Rules rules) {
    switch (stage) {
    case EntryStage::Retreats:
        return CheckRetreatLines(game, game.retreatList, rules);
    case EntryStage::Adjustments:
        return CheckAdjustmentLines(game, game.adjustmentList, rules);
    case EntryStage::Moves:
        break;
    }
    return CheckOrderLines(game, game.orderList, rules);
}

} // namespace

EntryChecks CheckEnteredLines(const Game& game, EntryStage stage, Rules rules) {
    LineCheck check = checkOf(game, stage, rules);
    EntryChecks checks;
    for (const std::string& verdict : check.verdicts) {
        checks.marked.push_back(!verdict.empty());
    }
    checks.unitsWithoutOrder = std::move(check.unitsWithoutOrder);
    return checks;
}

} // namespace wem::app
