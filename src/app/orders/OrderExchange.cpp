// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderExchange.h"

#include "game/CommandFileDialogs.h"
#include "model/TextEncoding.h"
#include "model/TextFile.h"
#include "orders/ImportOrders.h"
#include "orders/OrdersPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <variant>

namespace wem::app {

namespace {

// The country abbreviation and its blank.
constexpr std::size_t kCountryPrefix = 4;

FileDialogRequest orderFileRequest(const char* words) {
    return {CommandDialogTitle(words), TextFileFilters(), QString()};
}

} // namespace

OrderExchange::OrderExchange(Game& game, OrdersPanel& panel, std::function<Questions&()> questions,
                             QWidget* parent)
    : QObject(parent), m_game(game), m_panel(panel), m_questions(std::move(questions)),
      m_parent(parent), m_dialogs(std::make_unique<CommandFileDialogs>()),
      m_chooser(m_dialogs.get()) {
    setObjectName(QStringLiteral("orderExchange"));
    connect(&panel, &OrdersPanel::copyRequested, this, &OrderExchange::butCopy_Click);
    connect(&panel, &OrdersPanel::exportRequested, this, &OrderExchange::butExport_Click);
    connect(&panel, &OrdersPanel::importRequested, this, &OrderExchange::butImport_Click);
}

OrderExchange::~OrderExchange() = default;

void OrderExchange::setFileChooser(CommandFileChooser* chooser) {
    m_chooser = chooser != nullptr ? chooser : m_dialogs.get();
}

void OrderExchange::butCopy_Click() {
    std::string text;
    for (const std::string& line : m_game.orderList.lines()) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line.size() > kCountryPrefix ? line.substr(kCountryPrefix) : std::string();
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void OrderExchange::butExport_Click() {
    const std::optional<QString> path =
        m_chooser->chooseFileToSave(m_parent, orderFileRequest(" Export Orders"));
    if (!path) {
        return;
    }
    std::string contents;
    for (const std::string& line : m_game.orderList.lines()) {
        contents += line + "\r\n";
    }
    if (auto error = WriteFileAtomically(path->toStdString(), contents)) {
        m_questions().tell("The orders were not exported.\r" + error->message(),
                           Questions::Icon::Critical);
        return;
    }
    emit exported(*path);
}

// Each accepted line is put into the order box and entered as if typed.
void OrderExchange::butImport_Click() {
    const std::optional<QString> path =
        m_chooser->chooseFileToOpen(m_parent, orderFileRequest(" Import Orders"));
    if (!path) {
        return;
    }
    const auto content = ReadTextFile(path->toStdString());
    if (const auto* error = std::get_if<FileError>(&content)) {
        m_questions().tell("The orders cannot be imported.\r" + error->message(),
                           Questions::Icon::Critical);
        return;
    }
    SkippedLines skipped;
    const int entered = ImportOrders(
        m_game, SplitLines(DecodedText(std::get<std::string>(content))), m_panel, &skipped);
    emit imported(entered, skipped.count(), skipped.firstLine(),
                  QString::fromStdString(PrintableText(skipped.firstText())));
    emit ordersImported();
}

} // namespace wem::app
