// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Map menu's view options: the four map styles, the centre count, borders coloured by
// owner, the centre owners, View only, and Unit colours with its dialog frmUnitCols. The
// check marks are the options; each change of them asks for the map to be drawn again. The
// settings file wem.ini keeps the options and the unit colours.

#include "game/ViewOptions.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace wem {
struct Game;
}

namespace wem::app {

class UnitColoursDialog;

class MapOptionsMenu : public QObject {
    Q_OBJECT
public:
    // Adds the items to `mapMenu`; the unit colours of `game` are edited over dialogParent.
    MapOptionsMenu(QMenu& mapMenu, Game& game, QWidget* dialogParent);

    // The view options as the check marks hold them.
    ViewOptions viewOptions() const;
    void setViewOptions(const ViewOptions& options);
    UnitColoursDialog* unitColoursDialog();
    // The options and the unit colours from the settings file, and into it.
    void ReadSettings(const QString& path);
    void WriteSettings(const QString& path) const;

signals:
    // An option was chosen, or the unit colours dialog was left (with OK or Cancel).
    void changed();

private:
    void createStyles(QMenu& mapMenu);
    void createOptions(QMenu& mapMenu);
    void mnuMapUnitColours_Click();

    Game& m_game;
    QWidget* m_dialogParent;
    UnitColoursDialog* frmUnitCols = nullptr;
    QActionGroup* m_mapStyles;
    QAction* mnuMapColour3D;
    QAction* mnuMapColour;
    QAction* mnuMapGrey;
    QAction* mnuMapBlackWhite;
    QAction* mnuShowCentreCount;
    QAction* mnuMapColourBordersByOwner;
    QAction* mnuShowCentreOwners;
    QAction* mnuMapViewOnly;
    QAction* mnuMapUnitColours;
};

} // namespace wem::app
