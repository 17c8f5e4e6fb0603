// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapOptionsMenu.h"

#include "editors/UnitColoursDialog.h"
#include "game/Settings.h"
#include "game/SettingsFile.h"
#include "window/MenuItem.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace wem::app {

MapOptionsMenu::MapOptionsMenu(QMenu& mapMenu, Game& game, QWidget* dialogParent)
    : QObject(&mapMenu), m_game(game), m_dialogParent(dialogParent) {
    createStyles(mapMenu);
    mapMenu.addSeparator();
    createOptions(mapMenu);
    mapMenu.addSeparator();
    mnuMapUnitColours = AddMenuItem(mapMenu, "mnuMapUnitColours", tr("Unit colours"));
    connect(mnuMapUnitColours, &QAction::triggered, this, &MapOptionsMenu::mnuMapUnitColours_Click);
}

void MapOptionsMenu::createStyles(QMenu& mapMenu) {
    m_mapStyles = new QActionGroup(this);
    m_mapStyles->setExclusive(true);
    mnuMapColour3D = AddMenuItem(mapMenu, "mnuMapColour3D", tr("Colour &3D"), true);
    mnuMapColour = AddMenuItem(mapMenu, "mnuMapColour", tr("&Colour"), true);
    mnuMapGrey = AddMenuItem(mapMenu, "mnuMapGrey", tr("&Grey"), true);
    mnuMapBlackWhite = AddMenuItem(mapMenu, "mnuMapBlackWhite", tr("&Black/white"), true);
    for (QAction* style : {mnuMapColour3D, mnuMapColour, mnuMapGrey, mnuMapBlackWhite}) {
        m_mapStyles->addAction(style);
        connect(style, &QAction::triggered, this, &MapOptionsMenu::changed);
    }
    mnuMapColour3D->setChecked(true);
}

void MapOptionsMenu::createOptions(QMenu& mapMenu) {
    mnuShowCentreCount = AddMenuItem(mapMenu, "mnuShowCentreCount", tr("Show ce&ntre count"), true);
    mnuMapColourBordersByOwner =
        AddMenuItem(mapMenu, "mnuMapColourBordersByOwner", tr("&Colour borders by owner"), true);
    mnuShowCentreOwners =
        AddMenuItem(mapMenu, "mnuShowCentreOwners", tr("Show centre &owners"), true);
    mnuMapViewOnly = AddMenuItem(mapMenu, "mnuMapViewOnly", tr("&View only"), true);
    for (QAction* option :
         {mnuShowCentreCount, mnuMapColourBordersByOwner, mnuShowCentreOwners, mnuMapViewOnly}) {
        connect(option, &QAction::triggered, this, &MapOptionsMenu::changed);
    }
}

ViewOptions MapOptionsMenu::viewOptions() const {
    ViewOptions options;
    if (mnuMapColour3D->isChecked()) {
        options.style = MapStyle::Colour3D;
    } else if (mnuMapColour->isChecked()) {
        options.style = MapStyle::Colour;
    } else if (mnuMapGrey->isChecked()) {
        options.style = MapStyle::Grey;
    } else {
        options.style = MapStyle::BlackWhite;
    }
    options.showCentreCount = mnuShowCentreCount->isChecked();
    options.colourBordersByOwner = mnuMapColourBordersByOwner->isChecked();
    options.showCentreOwners = mnuShowCentreOwners->isChecked();
    options.viewOnly = mnuMapViewOnly->isChecked();
    return options;
}

void MapOptionsMenu::setViewOptions(const ViewOptions& options) {
    switch (options.style) {
    case MapStyle::Colour3D:
        mnuMapColour3D->setChecked(true);
        break;
    case MapStyle::Colour:
        mnuMapColour->setChecked(true);
        break;
    case MapStyle::Grey:
        mnuMapGrey->setChecked(true);
        break;
    case MapStyle::BlackWhite:
        mnuMapBlackWhite->setChecked(true);
        break;
    }
    mnuShowCentreCount->setChecked(options.showCentreCount);
    mnuMapColourBordersByOwner->setChecked(options.colourBordersByOwner);
    mnuShowCentreOwners->setChecked(options.showCentreOwners);
    mnuMapViewOnly->setChecked(options.viewOnly);
}

// A damaged file is read up to its first bad item without a message: the menu then keeps
// its check marks and the colours read before that item stay.
void MapOptionsMenu::ReadSettings(const QString& path) {
    const Settings settings = LoadSettingsFile(path);
    if (settings.view) {
        setViewOptions(*settings.view);
    }
    ApplyUnitColours(settings, m_game);
}

// A settings file that cannot be written is not worth stopping the close for.
void MapOptionsMenu::WriteSettings(const QString& path) const {
    CountryColours colours{};
    for (int c = 1; c <= m_game.countries.count() && c <= kCountryCount; ++c) {
        colours[static_cast<std::size_t>(c - 1)] = {m_game.countries[c].fillColour,
                                                    m_game.countries[c].textColour};
    }
    SaveSettingsFile(path, viewOptions(), colours);
}

UnitColoursDialog* MapOptionsMenu::unitColoursDialog() {
    if (frmUnitCols == nullptr) {
        frmUnitCols = new UnitColoursDialog(m_game, m_dialogParent);
    }
    return frmUnitCols;
}

// The map is redrawn whether the dialog was left with OK or Cancel.
void MapOptionsMenu::mnuMapUnitColours_Click() {
    unitColoursDialog()->exec();
    emit changed();
}

} // namespace wem::app
