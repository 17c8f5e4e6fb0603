// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeasonDialog.h"

#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "game/SeasonControl.h"
#include "model/Game.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace wem::app {

SeasonDialog::SeasonDialog(Game& game, QWidget* parent) : QDialog(parent), m_game(game) {
    setObjectName(QStringLiteral("frmSeason"));
    setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Season"));

    lstSeason = new QComboBox;
    lstSeason->setObjectName(QStringLiteral("lstSeason"));
    for (const char* item : kSeasonItems) {
        lstSeason->addItem(QString::fromLatin1(item));
    }
    lstSeason->setCurrentIndex(seasonItemFor(game.season));
    txtYear = new QLineEdit(QString::number(game.year));
    txtYear->setObjectName(QStringLiteral("txtYear"));
    lstStage = new QComboBox;
    lstStage->setObjectName(QStringLiteral("lstStage"));
    for (const char* item : kStageItems) {
        lstStage->addItem(QString::fromLatin1(item));
    }
    lstStage->setCurrentIndex(stageItemFor(game.stage));

    std::tie(butOK, butCancel) = MakeOkCancelButtons();

    auto* fields = new QFormLayout;
    fields->addRow(tr("Season:"), lstSeason);
    fields->addRow(tr("Year:"), txtYear);
    fields->addRow(tr("Stage:"), lstStage);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(butOK, &QPushButton::clicked, this, &SeasonDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SeasonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowMainWindowCorner(this, butOK);
}

void SeasonDialog::butOK_Click() {
    applySeasonEdit(m_game, lstSeason->currentIndex(), txtYear->text().toStdString(),
                    lstStage->currentIndex());
    accept();
}

} // namespace wem::app
