// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrdersPanel.h"

#include "game/Questions.h"
#include "model/Game.h"
#include "model/Lookups.h"
#include "model/OrderText.h"
#include "orders/CheckOrderLines.h"
#include "orders/EnterLine.h"
#include "orders/LineListEditor.h"
#include "orders/PanelButton.h"
#include "orders/Resolve.h"
#include "orders/UnitsWithoutOrderButton.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace wem::app {

namespace {

const OrderLinesNames kNames{"fraOrders",     "txtOrder",        "lstOrders",
                             "butOrderOK",    "butOrderCancel",  "butOrderDelete",
                             "butOrdersHelp", "butOrdersResolve"};

} // namespace

OrdersPanel::OrdersPanel(Game& game, std::function<Questions&()> questions, QWidget* parent)
    : OrderLinesPanel(tr("Orders"), kNames, game.orderList, QStringLiteral("Entering orders"),
                      std::move(questions), parent),
      m_game(game) {
    m_delete->setToolTip(tr("Delete the selected order"));
    setListHeight(360);
    setLineExample(QStringLiteral("ENG A(lon) - yor"));

    QPushButton* butOrderHold = PanelButton("butOrderHold", QStringLiteral("hold"));
    QPushButton* butOrderMove = PanelButton("butOrderMove", QStringLiteral("-"));
    QPushButton* butOrderSupport = PanelButton("butOrderSupport", QStringLiteral("S"));
    QPushButton* butOrderConvoy = PanelButton("butOrderConvoy", QStringLiteral("C"));
    m_unitsWithoutOrder = new UnitsWithoutOrderButton;
    layOut({butOrderHold, butOrderMove, butOrderSupport, butOrderConvoy},
           {createExchangeButtons()});
    connect(this, &OrderLinesPanel::checksChanged, m_unitsWithoutOrder,
            [this] { m_unitsWithoutOrder->showUnits(m_game, lineCheck().unitsWithoutOrder); });
    connect(m_unitsWithoutOrder, &UnitsWithoutOrderButton::unitChosen, this,
            &OrdersPanel::startOrderFor);

    // "hold" leaves the click state as it is; after "-" a destination is expected, after
    // "S" and "C" the unit supported or convoyed.
    connect(butOrderHold, &QPushButton::clicked, this,
            [this] { appendToken(QStringLiteral("hold "), m_entry.awaitingUnit); });
    connect(butOrderMove, &QPushButton::clicked, this,
            [this] { appendToken(QStringLiteral("- "), false); });
    connect(butOrderSupport, &QPushButton::clicked, this,
            [this] { appendToken(QStringLiteral("S "), true); });
    connect(butOrderConvoy, &QPushButton::clicked, this,
            [this] { appendToken(QStringLiteral("C "), true); });

    connect(lineBox(), &QLineEdit::returnPressed, this, &OrdersPanel::butOrderOK_Click);
    connect(m_enter, &QPushButton::clicked, this, &OrdersPanel::butOrderOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &OrdersPanel::butOrderCancel_Click);
    connect(m_delete, &QPushButton::clicked, this, &OrdersPanel::butOrderDelete_Click);
    connect(m_resolve, &QPushButton::clicked, this, &OrdersPanel::butOrdersResolve_Click);
}

QWidget* OrdersPanel::createExchangeButtons() {
    QPushButton* butPaste = PanelButton("butPaste", tr("Paste..."),
                                        tr("Paste orders for a country from the clipboard"));
    QPushButton* butCopy = PanelButton("butCopy", tr("Copy"), tr("Copy orders to the clipboard"));
    QPushButton* butExport =
        PanelButton("butExport", tr("Export..."), tr("Export orders to a text file"));
    QPushButton* butImport =
        PanelButton("butImport", tr("Import..."), tr("Import orders from a text file"));
    connect(butPaste, &QPushButton::clicked, this, &OrdersPanel::pasteRequested);
    connect(butCopy, &QPushButton::clicked, this, &OrdersPanel::copyRequested);
    connect(butExport, &QPushButton::clicked, this, &OrdersPanel::exportRequested);
    connect(butImport, &QPushButton::clicked, this, &OrdersPanel::importRequested);

    auto* exchange = new QWidget;
    auto* grid = new QGridLayout(exchange);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(butPaste, 0, 0);
    grid->addWidget(butCopy, 0, 1);
    grid->addWidget(butExport, 0, 2);
    grid->addWidget(butImport, 0, 3);
    grid->addWidget(m_unitsWithoutOrder, 1, 0, 1, 4);
    return exchange;
}

void OrdersPanel::prepare() {
    m_editor->clear();
    m_entry.awaitingUnit = true;
    m_editor->showLines();
}

void OrdersPanel::setText(const std::string& text) {
    if (m_pasting) {
        m_pasting->text = text;
        m_pasting->textSet = true;
        return;
    }
    m_editor->setText(QString::fromStdString(text));
}

bool OrdersPanel::enter() {
    if (m_pasting) {
        const int row = EnterUserLine(m_game.orderList, m_pasting->text, m_questions());
        if (row < 0) {
            return false;
        }
        m_pasting->enteredRow = row;
        m_pasting->text.clear();
        m_pasting->textSet = true;
    } else if (!m_editor->enterLine()) {
        return false;
    }
    m_entry.awaitingUnit = true;
    return true;
}

void OrdersPanel::beginPaste() {
    m_pasting = Pasting{lineBox()->text().toStdString()};
}

void OrdersPanel::endPaste() {
    const Pasting pasted = *m_pasting;
    m_pasting.reset();
    if (pasted.enteredRow >= 0) {
        m_editor->showLines();
        const QSignalBlocker blocker(lineList());
        lineList()->setCurrentRow(pasted.enteredRow);
    }
    if (pasted.textSet) {
        m_editor->setText(QString::fromStdString(pasted.text));
    }
}

void OrdersPanel::appendToken(const QString& token, bool awaitingUnitAfter) {
    m_editor->append(token);
    m_entry.awaitingUnit = awaitingUnitAfter;
}

OrderClick OrdersPanel::AddClickToOrder(int province, int shift) {
    m_entry.text = lineBox()->text().toStdString();
    const OrderClick click = wem::AddClickToOrder(m_game, province, shift, m_entry);
    m_editor->setText(QString::fromStdString(m_entry.text));
    return click;
}

bool OrdersPanel::MapDoubleClick() {
    if (!m_editor->hasText()) {
        return false;
    }
    m_editor->append(QStringLiteral("hold "));
    return true;
}

void OrdersPanel::butOrderOK_Click() {
    if (enter()) {
        emit linesChanged(tr("Enter order"));
        explainEntered();
    } else {
        explainNotEntered();
    }
}

void OrdersPanel::butOrderCancel_Click() {
    m_editor->clear();
    m_entry.awaitingUnit = true;
}

void OrdersPanel::butOrderDelete_Click() {
    if (m_editor->deleteSelected()) {
        m_entry.awaitingUnit = true;
        emit linesChanged(tr("Delete order"));
    }
}

void OrdersPanel::butOrdersResolve_Click() {
    const Game beforeResolve = m_game;
    if (Resolve(m_game, m_questions(), m_rules)) {
        m_editor->showLines();
        emit movesResolved(beforeResolve);
        emit resolved();
    } else {
        emit resolutionStopped();
    }
}

void OrdersPanel::startOrderFor(int unit) {
    butOrderCancel_Click();
    AddClickToOrder(FindProvince(m_game, m_game.units[unit].location), 0);
}

LineCheck OrdersPanel::checkLines() const {
    return CheckOrderLines(m_game, m_game.orderList, m_rules);
}

ClickPick OrdersPanel::nextClickTarget() const {
    return NextClickTarget(lineBox()->text().toStdString(), m_entry.awaitingUnit);
}

} // namespace wem::app
