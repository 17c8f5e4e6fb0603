// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit season: the season, year and stage of the situation set by hand.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wem {
struct Game;
}

namespace wem::app {

class SeasonDialog : public QDialog {
    Q_OBJECT
public:
    SeasonDialog(Game& game, QWidget* parent);

    QComboBox* seasonList() const { return lstSeason; }
    QLineEdit* yearBox() const { return txtYear; }
    QComboBox* stageList() const { return lstStage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void butOK_Click();

    Game& m_game;
    QComboBox* lstSeason;
    QLineEdit* txtYear;
    QComboBox* lstStage;
    QPushButton* butOK;
    QPushButton* butCancel;
};

} // namespace wem::app
