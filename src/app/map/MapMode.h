// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wem::app {

// What a press on the map means: the first checked entry of the Map and Game menus in the
// order View only, Edit units, Edit provinces, Enter orders, Enter retreats, Enter
// adjustments, Season finished.
enum class MapMode {
    ViewOnly,
    EditUnits,
    EditProvinces,
    EnterOrders,
    EnterRetreats,
    EnterAdjustments,
    SeasonFinished,
    None,
};

} // namespace wem::app
