// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NamesDialog.h"

#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "game/Questions.h"
#include "model/Game.h"
#include "model/ItemFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace wem::app {

NamesDialog::NamesDialog(Game& game, Questions& questions, QWidget* parent)
    : QDialog(parent), m_game(game), m_questions(questions) {
    setObjectName(QStringLiteral("frmNames"));
    setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Player Names"));

    auto* rows = new QGridLayout;
    for (int c = 1; c <= game.countries.count(); ++c) {
        auto* label = new QLabel(QString::fromStdString(game.countries[c].name));
        label->setObjectName(QStringLiteral("lblName%1").arg(c));
        auto* box = new QLineEdit(QString::fromStdString(game.countries[c].player));
        box->setObjectName(QStringLiteral("txtName%1").arg(c));
        box->setMinimumWidth(220);
        label->setBuddy(box);
        rows->addWidget(label, c - 1, 0);
        rows->addWidget(box, c - 1, 1);
        lblName.append(label);
        txtName.append(box);
    }

    std::tie(butOK, butCancel) = MakeOkCancelButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);

    connect(butOK, &QPushButton::clicked, this, &NamesDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void NamesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowMainWindowCorner(this, butOK);
}

// Names are kept as typed; one the game file could not keep is refused before anything
// changes.
void NamesDialog::butOK_Click() {
    for (QLineEdit* box : txtName) {
        const std::string reason = unstorableTextReason(box->text().toStdString());
        if (!reason.empty()) {
            m_questions.tell(reason + ".", Questions::Icon::Exclamation);
            box->setFocus();
            return;
        }
    }
    for (int c = 1; c <= m_game.countries.count(); ++c) {
        m_game.countries[c].player = txtName.at(c - 1)->text().toStdString();
    }
    accept();
}

} // namespace wem::app
