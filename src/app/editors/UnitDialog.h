// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmUnit: the unit editor. It starts from the edited unit (EditedUnit) and leaves the
// user's choice in it on OK: no unit, or one of the seven countries' army or fleet buttons
// (each enabled only where such a unit may stand), normal or dislodged. A unit of a country
// that is none of the seven keeps its type and country unless a type button is chosen.

#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wem::app {

class UnitDialog : public QDialog {
    Q_OBJECT
public:
    UnitDialog(const Game& game, MapStyle style, Unit& editedUnit, QWidget* parent = nullptr);

    void butOK_Click();
    void butDelete_Click();

    QRadioButton* noUnitButton() const { return optNoUnit; }
    QRadioButton* armyButton(int country) const { return optA.at(country - 1); }
    QRadioButton* fleetButton(int country) const { return optF.at(country - 1); }
    QRadioButton* normalButton() const { return optNormal; }
    QRadioButton* dislodgedButton() const { return optDislodged; }
    QLabel* locationLabel() const { return lblProv; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTypeFrame(MapStyle style);
    QWidget* createStatusFrame();
    void selectEditedUnit();

    const Game& m_game;
    Unit& m_editedUnit;

    QRadioButton* optNoUnit;
    QList<QRadioButton*> optA;
    QList<QRadioButton*> optF;
    QList<QLabel*> picA;
    QList<QLabel*> picF;
    QButtonGroup* m_types;
    QRadioButton* optNormal;
    QRadioButton* optDislodged;
    QLabel* lblProv;
    QPushButton* butOK;
    QPushButton* butCancel;
    QPushButton* butDelete;
};

} // namespace wem::app
