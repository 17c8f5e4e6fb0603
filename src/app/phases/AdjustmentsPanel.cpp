// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentsPanel.h"

#include "game/Questions.h"
#include "model/Game.h"
#include "orders/LineListEditor.h"
#include "orders/PanelButton.h"
#include "phases/AdjustmentResolution.h"
#include "phases/CheckPhaseLines.h"
#include "phases/PanelClicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace wem::app {

namespace {

const OrderLinesNames kNames{"fraAdjustments",     "txtAdjustment",        "lstAdjustments",
                             "butAdjustmentOK",    "butAdjustmentsCancel", "butAdjustmentsDelete",
                             "butAdjustmentsHelp", "butAdjustmentsResolve"};

} // namespace

AdjustmentsPanel::AdjustmentsPanel(Game& game, std::function<Questions&()> questions,
                                   QWidget* parent)
    : OrderLinesPanel(tr("Adjustments"), kNames, game.adjustmentList,
                      QStringLiteral("Entering adjustments"), std::move(questions), parent),
      m_game(game) {
    setListHeight(200);
    setLineExample(QStringLiteral("ENG build A(lon)"));
    picAdjustments = new QLabel;
    picAdjustments->setObjectName(QStringLiteral("picAdjustments"));
    QPushButton* butAdjustmentsAF =
        PanelButton("butAdjustmentsAF", QStringLiteral("A/F"), tr("Toggle army/fleet"));
    layOut({butAdjustmentsAF}, {picAdjustments});

    connect(butAdjustmentsAF, &QPushButton::clicked, this, &AdjustmentsPanel::ToggleArmyFleet);
    connect(lineBox(), &QLineEdit::returnPressed, this, &AdjustmentsPanel::butAdjustmentOK_Click);
    connect(m_enter, &QPushButton::clicked, this, &AdjustmentsPanel::butAdjustmentOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &AdjustmentsPanel::butAdjustmentsCancel_Click);
    connect(m_delete, &QPushButton::clicked, this, &AdjustmentsPanel::butAdjustmentsDelete_Click);
    connect(m_resolve, &QPushButton::clicked, this, &AdjustmentsPanel::butAdjustmentsResolve_Click);
}

void AdjustmentsPanel::prepare() {
    if (!m_game.adjustmentList.empty()) {
        emit linesDropped(m_game.adjustmentList.count());
    }
    m_game.adjustmentList.clear();
    m_editor->showLines();
    m_editor->clear();
}

bool AdjustmentsPanel::AddClickToAdjustment(int province) {
    const std::string proposed = wem::AddClickToAdjustment(m_game, province);
    m_editor->setText(QString::fromStdString(proposed));
    return !proposed.empty();
}

void AdjustmentsPanel::ToggleArmyFleet() {
    m_editor->setText(
        QString::fromStdString(wem::ToggleArmyFleet(lineBox()->text().toStdString())));
}

void AdjustmentsPanel::butAdjustmentOK_Click() {
    if (m_editor->enterLine()) {
        emit linesChanged(tr("Enter adjustment"));
        explainEntered();
    } else {
        explainNotEntered();
    }
}

void AdjustmentsPanel::butAdjustmentsCancel_Click() {
    m_editor->clear();
}

void AdjustmentsPanel::butAdjustmentsDelete_Click() {
    if (m_editor->deleteSelected()) {
        emit linesChanged(tr("Delete adjustment"));
    }
}

void AdjustmentsPanel::butAdjustmentsResolve_Click() {
    if (ResolveAdjustments(m_game, m_questions(), m_rules)) {
        m_editor->showLines();
        emit resolved();
    } else {
        emit resolutionStopped();
    }
}

LineCheck AdjustmentsPanel::checkLines() const {
    return CheckAdjustmentLines(m_game, m_game.adjustmentList, m_rules);
}

} // namespace wem::app
