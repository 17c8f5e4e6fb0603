// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmProv: the province editor. It shows the edited province (EditedProvince) and, on OK,
// leaves its owner (supply centres only) and whether it is open for retreats in it.

#include "model/Game.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wem::app {

class ProvinceDialog : public QDialog {
    Q_OBJECT
public:
    ProvinceDialog(const Game& game, Province& editedProvince, QWidget* parent = nullptr);

    void butOK_Click();

    QComboBox* ownerList() const { return lstOwners; }
    QGroupBox* ownerFrame() const { return fraOwnedBy; }
    QRadioButton* openButton() const { return optOpen; }
    QRadioButton* notOpenButton() const { return optNotOpen; }
    QLabel* partOfLabel() const { return lblPartOf; }
    QLabel* supplyCentreLabel() const { return lblSupplyCentre; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Game& m_game;
    Province& m_editedProvince;

    QLabel* lblName;
    QLabel* lblAbbreviation;
    QLabel* lblPartOf;
    QLabel* lblSupplyCentre;
    QGroupBox* fraOwnedBy;
    QComboBox* lstOwners;
    QGroupBox* fraOpenForRetreat;
    QRadioButton* optOpen;
    QRadioButton* optNotOpen;
    QPushButton* butOK;
    QPushButton* butCancel;
};

} // namespace wem::app
