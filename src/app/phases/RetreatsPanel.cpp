// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatsPanel.h"

#include "game/Questions.h"
#include "model/Game.h"
#include "model/OrderText.h"
#include "orders/LineListEditor.h"
#include "orders/PanelButton.h"
#include "phases/CheckPhaseLines.h"
#include "phases/RetreatResolution.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace wem::app {

namespace {

const OrderLinesNames kNames{"fraRetreats",     "txtRetreat",        "lstRetreats",
                             "butRetreatOK",    "butRetreatCancel",  "butRetreatDelete",
                             "butRetreatsHelp", "butRetreatsResolve"};

} // namespace

RetreatsPanel::RetreatsPanel(Game& game, std::function<Questions&()> questions, QWidget* parent)
    : OrderLinesPanel(tr("Retreats"), kNames, game.retreatList, QStringLiteral("Entering retreats"),
                      std::move(questions), parent),
      m_game(game) {
    setListHeight(240);
    setLineExample(QStringLiteral("ENG A(lon) retreat yor"));
    QPushButton* butDisband = PanelButton("butDisband", QStringLiteral("disband"));
    layOut({butDisband});

    connect(butDisband, &QPushButton::clicked, this, &RetreatsPanel::butDisband_Click);
    connect(lineBox(), &QLineEdit::returnPressed, this, &RetreatsPanel::butRetreatOK_Click);
    connect(m_enter, &QPushButton::clicked, this, &RetreatsPanel::butRetreatOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &RetreatsPanel::butRetreatCancel_Click);
    connect(m_delete, &QPushButton::clicked, this, &RetreatsPanel::butRetreatDelete_Click);
    connect(m_resolve, &QPushButton::clicked, this, &RetreatsPanel::butRetreatsResolve_Click);
}

void RetreatsPanel::prepare() {
    if (!m_game.retreatList.empty()) {
        emit linesDropped(m_game.retreatList.count());
    }
    m_game.retreatList.clear();
    m_editor->showLines();
    m_editor->clear();
    m_entry.awaitingUnit = true;
}

bool RetreatsPanel::AddClickToRetreat(int province) {
    const std::string before = lineBox()->text().toStdString();
    m_entry.text = before;
    wem::AddClickToRetreat(m_game, province, m_entry);
    m_editor->setText(QString::fromStdString(m_entry.text));
    return m_entry.text != before;
}

bool RetreatsPanel::MapDoubleClick() {
    if (!m_editor->hasText()) {
        return false;
    }
    m_editor->append(QStringLiteral("disband "));
    return true;
}

void RetreatsPanel::butRetreatOK_Click() {
    if (m_editor->enterLine()) {
        m_entry.awaitingUnit = true;
        emit linesChanged(tr("Enter retreat"));
        explainEntered();
    } else {
        explainNotEntered();
    }
}

void RetreatsPanel::butRetreatCancel_Click() {
    m_editor->clear();
    m_entry.awaitingUnit = true;
}

void RetreatsPanel::butRetreatDelete_Click() {
    if (m_editor->deleteSelected()) {
        m_entry.awaitingUnit = true;
        emit linesChanged(tr("Delete retreat"));
    }
}

void RetreatsPanel::butDisband_Click() {
    m_editor->append(QStringLiteral(" disband"));
}

void RetreatsPanel::butRetreatsResolve_Click() {
    if (ResolveRetreats(m_game, m_questions(), m_rules)) {
        m_editor->showLines();
        emit resolved();
    } else {
        emit resolutionStopped();
    }
}

ClickPick RetreatsPanel::nextClickTarget() const {
    return NextClickTarget(lineBox()->text().toStdString(), m_entry.awaitingUnit);
}

LineCheck RetreatsPanel::checkLines() const {
    return CheckRetreatLines(m_game, m_game.retreatList, m_rules);
}

} // namespace wem::app
