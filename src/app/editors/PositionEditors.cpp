// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/PositionEditors.h"

#include "editors/ProvinceDialog.h"
#include "editors/UnitDialog.h"

namespace wem::app {

void DialogEditors::editUnit(Unit& editedUnit) {
    UnitDialog dialog(m_game, m_mapStyle(), editedUnit, m_mainWindow);
    dialog.exec();
}

void DialogEditors::editProvince(Province& editedProvince) {
    ProvinceDialog dialog(m_game, editedProvince, m_mainWindow);
    dialog.exec();
}

} // namespace wem::app
