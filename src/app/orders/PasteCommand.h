// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the order panel's Paste... button does: orders written as free text are taken from
// the clipboard for a power chosen in frmCountry, repaired line by line (a line that
// cannot be read is offered for editing in the "Pasting poorly formatted order:" box), and
// entered as if typed.

#include "game/Questions.h"
#include "model/Game.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace wem::app {

class OrdersPanel;

class PasteCommand : public QObject {
    Q_OBJECT
public:
    // fixpaste.dat is read from programFolder at each paste.
    PasteCommand(Game& game, OrdersPanel& panel, std::function<Questions&()> questions,
                 QString programFolder, QWidget* parent);

    void butPaste_Click();

signals:
    // Paste entered the lines it could repair (none, perhaps).
    void ordersPasted();
    // Paste has run: how many lines it entered and how many it skipped, with the first
    // skipped line's number in the pasted text and its text.
    void pasted(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped);

private:
    Game& m_game;
    OrdersPanel& m_panel;
    std::function<Questions&()> m_questions;
    QString m_programFolder;
    QWidget* m_parent;
};

} // namespace wem::app
