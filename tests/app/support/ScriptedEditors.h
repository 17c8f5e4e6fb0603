// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editors/PositionEditors.h"

#include <functional>
#include <vector>

namespace wem::test {

// Makes the editors' choices in place of the user and counts how often they were shown.
class ScriptedEditors : public app::PositionEditors {
public:
    std::function<void(Unit&)> unitChoice = [](Unit&) {};
    std::function<void(Province&)> provinceChoice = [](Province&) {};
    std::vector<Unit> unitsShown;
    int provincesShown = 0;

    void editUnit(Unit& editedUnit) override {
        unitsShown.push_back(editedUnit);
        unitChoice(editedUnit);
    }
    void editProvince(Province& editedProvince) override {
        ++provincesShown;
        provinceChoice(editedProvince);
    }
};

} // namespace wem::test
