// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmUnitCols: the countries' fill and text colours. The samples hold the edit in
// progress; the countries change only on OK. Created once and hidden between showings.

#include "model/Game.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace wem::app {

class ColourSample;

class UnitColoursDialog : public QDialog {
    Q_OBJECT
public:
    // The standard colour chooser, starting from a colour; no colour when cancelled.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& start, QWidget*)>;

    UnitColoursDialog(Game& game, QWidget* parent = nullptr);

    // Tests choose in place of the user.
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    void picCtryColour_MouseDown(int country, Qt::MouseButton button);
    void butOK_Click();
    void butCancel_Click();
    void butDefaults_Click();

    ColourSample* sample(int country) const { return picCtryColour.at(country - 1); }

protected:
    // Form_Activate: each showing starts from the countries' colours.
    void showEvent(QShowEvent* event) override;

private:
    Game& m_game;
    ColourChooser m_chooseColour;

    QList<ColourSample*> picCtryColour;
    QList<QLabel*> lblCtry;
    QPushButton* butOK;
    QPushButton* butCancel;
    QPushButton* butDefaults;
};

} // namespace wem::app
