// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the map's editing actions show the unit and province editors: modal dialogs for the
// user, scripted choices in tests. Each leaves the user's choice in the record it is given
// (EditedUnit, EditedProvince) and leaves it unchanged on Cancel.

#include "game/ViewOptions.h"
#include "model/Game.h"

#include <functional>

class QWidget;

namespace wem::app {

class PositionEditors {
public:
    virtual ~PositionEditors() = default;
    virtual void editUnit(Unit& editedUnit) = 0;
    virtual void editProvince(Province& editedProvince) = 0;
};

// frmUnit and frmProv, shown modally over the main window; the unit symbols follow the
// map's current style.
class DialogEditors : public PositionEditors {
public:
    DialogEditors(const Game& game, std::function<MapStyle()> mapStyle, QWidget* mainWindow)
        : m_game(game), m_mapStyle(std::move(mapStyle)), m_mainWindow(mainWindow) {}

    void editUnit(Unit& editedUnit) override;
    void editProvince(Province& editedProvince) override;

private:
    const Game& m_game;
    std::function<MapStyle()> m_mapStyle;
    QWidget* m_mainWindow;
};

} // namespace wem::app
