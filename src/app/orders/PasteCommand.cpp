#include "orders/PasteCommand.h"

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

// Each entered line leaves the box empty and the next map click naming a unit, as Enter
// does.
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
    if (PasteOrders(m_game, m_game.orderList, text, country, fixes, m_questions()) > 0) {
        m_panel.showOrderList();
        m_panel.butOrderCancel_Click();
    }
}

} // namespace wem::app
