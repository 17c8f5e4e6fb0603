// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteCommand.h"

#include "model/TextEncoding.h"
#include "orders/CountryDialog.h"
#include "orders/OrdersPanel.h"
#include "orders/PasteFixes.h"
#include "orders/PasteOrder.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wem::app {

PasteCommand::PasteCommand(Game& game, OrdersPanel& panel, std::function<Questions&()> questions,
                           QString programFolder, QWidget* parent)
    : QObject(parent), m_game(game), m_panel(panel), m_questions(std::move(questions)),
      m_programFolder(std::move(programFolder)), m_parent(parent) {
    setObjectName(QStringLiteral("pasteCommand"));
    connect(&panel, &OrdersPanel::pasteRequested, this, &PasteCommand::butPaste_Click);
}

// Each repaired line goes into the order box and a complete one is entered as if typed.
void PasteCommand::butPaste_Click() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (text.empty()) {
        return;
    }
    const std::string PasteCountry = CountryDialog::choose(m_parent);
    if (PasteCountry == kPasteCancelled) {
        return;
    }
    const std::string country = PasteCountry.substr(0, 3);
    const PasteFixes fixes = LoadPasteFixes(m_programFolder.toStdString());
    SkippedLines skipped;
    m_panel.beginPaste();
    const int entered = PasteOrders(m_game, text, country, fixes, m_questions(), m_panel, &skipped);
    m_panel.endPaste();
    emit pasted(entered, skipped.count(), skipped.firstLine(),
                QString::fromStdString(PrintableText(skipped.firstText())));
    emit ordersPasted();
}

} // namespace wem::app
