// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit names: the name of the player of each of the seven countries.

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wem {
struct Game;
class Questions;
} // namespace wem

namespace wem::app {

class NamesDialog : public QDialog {
    Q_OBJECT
public:
    NamesDialog(Game& game, Questions& questions, QWidget* parent);

    // txtName(1..7), one per country in table order.
    QLineEdit* nameBox(int country) const { return txtName.at(country - 1); }
    void butOK_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Game& m_game;
    Questions& m_questions;
    QList<QLabel*> lblName;
    QList<QLineEdit*> txtName;
    QPushButton* butOK;
    QPushButton* butCancel;
};

} // namespace wem::app
