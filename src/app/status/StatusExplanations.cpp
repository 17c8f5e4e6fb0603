// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/StatusExplanations.h"

#include "document/GameDocument.h"
#include "game/UnresolvedLines.h"
#include "map/MapInteraction.h"
#include "map/PointerOutline.h"
#include "orders/OrderCommands.h"
#include "orders/OrderExchange.h"
#include "orders/PasteCommand.h"
#include "orders/RepairCommand.h"
#include "output/OutputCommands.h"
#include "phases/AdjustmentsPanel.h"
#include "phases/RetreatsPanel.h"
#include "stages/StagePanels.h"
#include "status/StatusLine.h"
#include "status/StatusTexts.h"

namespace wem::app {

StatusExplanations::StatusExplanations(StatusLine& status, const GameDocument& document,
                                       const StagePanels& panels, QObject* parent)
    : QObject(parent), m_status(status), m_document(document) {
    explainPanels(panels);
    connect(&m_document, &GameDocument::saved, this, [this] {
        m_status.explain(QString::fromStdString(SavedWithoutLinesNote(m_document.game())));
    });
    connect(&m_document, &GameDocument::stageChanged, this, [this] { m_status.explain({}); });
}

void StatusExplanations::explainPanels(const StagePanels& panels) {
    for (OrderLinesPanel* panel : panels.linePanels()) {
        connect(panel, &OrderLinesPanel::notEntered, this,
                [this](const QString& example) { m_status.explain(NotEnteredText(example)); });
        connect(panel, &OrderLinesPanel::lineMarked, this,
                [this](const QString& line, const QString& verdict) {
                    m_status.explain(MarkedLineText(line, verdict));
                });
        // An entered or deleted line mends what the last one did not do (an entered line
        // that the checks mark is explained after that).
        connect(panel, &OrderLinesPanel::resolved, this, [this] { m_status.explain({}); });
        connect(panel, &OrderLinesPanel::linesChanged, this, [this] { m_status.explain({}); });
    }
    connect(panels.retreatsPanel(), &OrderLinesPanel::linesDropped, this,
            [this](int count) { m_status.explain(LinesDroppedText(tr("retreat"), count)); });
    connect(panels.adjustmentsPanel(), &OrderLinesPanel::linesDropped, this,
            [this](int count) { m_status.explain(LinesDroppedText(tr("adjustment"), count)); });
}

void StatusExplanations::explainMap(const MapInteraction& interaction,
                                    const PointerOutline& outline) {
    const Game& game = m_document.game();
    connect(&interaction, &MapInteraction::clickMissed, this,
            [this, &game](MapMode mode, int record) {
                m_status.explain(ClickMissedText(game, mode, record));
            });
    connect(&interaction, &MapInteraction::clickTaken, this, [this] { m_status.explain({}); });
    for (auto edited : {&MapInteraction::positionChanged, &MapInteraction::provinceEdited}) {
        connect(&interaction, edited, this, [this] { m_status.explain({}); });
    }
    connect(&interaction, &MapInteraction::fleetCoastChosen, this,
            [this, &game](int record) { m_status.explain(FleetCoastText(game, record)); });
    connect(&interaction, &MapInteraction::noDestination, this,
            [this, &game](const QString& unit, int record) {
                m_status.explain(NoDestinationText(game, unit, record));
            });
    connect(&interaction, &MapInteraction::unreachable, this,
            [this, &game](const QString& unit, int record) {
                m_status.explain(UnreachableText(game, unit, record));
            });
    connect(&interaction, &MapInteraction::noConvoy, this,
            [this](const QString& unit) { m_status.explain(NoConvoyText(unit)); });
    connect(&interaction, &MapInteraction::dropRefused, this, [this, &game](int unit, int record) {
        m_status.explain(DropRefusedText(game, unit, record));
    });
    connect(&outline, &PointerOutline::placeChanged, this,
            [this, &game](int record) { m_status.showPlace(PlaceName(game, record)); });
}

void StatusExplanations::explainOutput(const OutputCommands& output) {
    connect(&output, &OutputCommands::written, this,
            [this](const QString& what, const QString& path) {
                m_status.explain(ExportedText(what, path));
            });
}

void StatusExplanations::explainEntries(const OrderCommands& commands) {
    const OrderExchange& exchange = commands.exchange();
    const PasteCommand& paste = commands.paste();
    const RepairCommand& repair = commands.repair();
    connect(&exchange, &OrderExchange::exported, this, [this](const QString& path) {
        m_status.explain(ExportedText(tr("the orders"), path));
    });
    connect(&exchange, &OrderExchange::imported, this,
            [this](int entered, int skipped, int firstLine, const QString& first) {
                m_status.explain(ImportedText(entered, skipped, firstLine, first));
            });
    connect(&paste, &PasteCommand::pasted, this,
            [this](int entered, int skipped, int firstLine, const QString& first) {
                m_status.explain(PastedText(entered, skipped, firstLine, first));
            });
    connect(&repair, &RepairCommand::repaired, this,
            [this](const QString& line, const QString& repaired) {
                m_status.explain(RepairedText(line, repaired));
            });
    connect(&repair, &RepairCommand::notRepaired, this,
            [this](const QString& line) { m_status.explain(NotRepairedText(line)); });
}

} // namespace wem::app
