// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the order panel's Copy, Export... and Import... buttons do: the season's order
// lines go to the clipboard without their country prefixes or to a text file, and order
// lines picked out of a text file (written by the program or by hand) are entered as if
// typed (a file that is not UTF-8 is read as Windows-1252). Paste... is PasteCommand's.

#include "game/Questions.h"
#include "model/Game.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace wem::app {

class CommandFileChooser;
class CommandFileDialogs;
class OrdersPanel;

class OrderExchange : public QObject {
    Q_OBJECT
public:
    OrderExchange(Game& game, OrdersPanel& panel, std::function<Questions&()> questions,
                  QWidget* parent);
    ~OrderExchange() override;

    // Tests answer the file dialogs in place of the user; by default the dialogs do.
    void setFileChooser(CommandFileChooser* chooser);

    void butCopy_Click();
    void butExport_Click();
    void butImport_Click();

signals:
    // Import entered the order lines it found (none, perhaps).
    void ordersImported();
    // Export wrote the orders to the file at `path`.
    void exported(const QString& path);
    // Import has run: how many lines it entered and how many it skipped, with the first
    // skipped line's number in the file and its text.
    void imported(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped);

private:
    Game& m_game;
    OrdersPanel& m_panel;
    std::function<Questions&()> m_questions;
    QWidget* m_parent;
    std::unique_ptr<CommandFileDialogs> m_dialogs;
    CommandFileChooser* m_chooser;
};

} // namespace wem::app
