// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CutSupport.h"

#include "explain/MovementRecorder.h"
#include "model/Lookups.h"

namespace wem {

void CutSupport(Game& game, int i, MovementRecorder* recorder) {
    const Order& move = game.orders[i];
    const int target = FindUnitAt(game, move.location2);
    if (target == 0 || game.units[target].orderIndex == 0) {
        return;
    }
    Order& support = game.orders[game.units[target].orderIndex];
    if (!support.valid || support.kind != "S") {
        return;
    }
    if (support.kind2 != "-" || !SameProvince(support.dest2, move.location)) {
        support.result = "cut";
        support.failed = true;
        support.valid = false;
        if (recorder != nullptr) {
            recorder->cut(game, game.units[target].orderIndex, i);
        }
    }
}

} // namespace wem
