// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the order, retreat and adjustment panels share: the text box in which a line is
// built, its Enter and Cancel buttons, the sorted list of entered lines with Delete, Help
// and Resolve below it. Each panel adds its own token buttons and actions.

#include "game/Questions.h"
#include "orders/LineCheck.h"
#include "orders/Rules.h"

#include <QGroupBox>
#include <QList>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace wem {
class SortedList;
}

namespace wem::app {

class LineList;
class LineListEditor;

// The object names of a panel's controls.
struct OrderLinesNames {
    const char* frame;
    const char* box;
    const char* list;
    const char* enter;
    const char* cancel;
    const char* remove;
    const char* help;
    const char* resolve;
};

class OrderLinesPanel : public QGroupBox {
    Q_OBJECT
public:
    QLineEdit* lineBox() const { return m_box; }
    QListWidget* lineList() const;
    // The rules Resolve adjudicates by; the lines are checked by them.
    void setRules(Rules rules);
    Rules rules() const { return m_rules; }
    // Shows the game's list again after it changed outside the panel (an undo).
    void showLines();

    // The check of the list as it stands: a verdict per line, in the list's order ("" for
    // a line that is ok), and the units that no line orders. It is made again whenever
    // the list is shown anew, and checksChanged() says so.
    const LineCheck& lineCheck() const { return m_check; }
    // The row of the selected line, -1 for none; replaceLine puts `line` in its place.
    int selectedRow() const;
    void replaceLine(int row, const std::string& line);

signals:
    // The stage was resolved: the window redraws and shows the next stage's panel.
    void resolved();
    // A question's answer or a refusal stopped the resolution; the checks may have noted
    // the season's start in the units and provinces.
    void resolutionStopped();
    // The user entered or deleted a line; step names it for Undo.
    void linesChanged(const QString& step);
    void helpRequested(const QString& topic);
    // Enter found no unit in brackets in the box; `example` is a line of the panel's form.
    void notEntered(const QString& example);
    // Showing the panel again emptied its list of `count` entered lines.
    void linesDropped(int count);
    // The list was checked again (lineCheck()).
    void checksChanged();
    // The line just entered is one the resolution would report, with its words.
    void lineMarked(const QString& line, const QString& verdict);

protected:
    OrderLinesPanel(const QString& caption, const OrderLinesNames& names, SortedList& lines,
                    const QString& helpTopic, std::function<Questions&()> questions,
                    QWidget* parent);

    // Places the box, a row of the panel's own buttons with Enter and Cancel, the list,
    // the row Delete, Help, Resolve, and the panel's further rows below.
    void layOut(const QList<QPushButton*>& tokenButtons, const QList<QWidget*>& below = {});
    // The list's height when the window has room; in a low window it gives up height, down
    // to a few lines, before the panel has to scroll.
    void setListHeight(int pixels);
    // A line of the panel's form, for explaining a line that Enter cannot take.
    void setLineExample(const QString& example) { m_example = example; }
    // After Enter refused the box's line: one without ")" is explained (notEntered); one
    // the game file could not keep was explained already.
    void explainNotEntered();
    // After Enter took the box's line: a line the check marks is named (lineMarked).
    void explainEntered();
    // The check of the panel's list by the resolution's own checks.
    virtual LineCheck checkLines() const = 0;

    std::function<Questions&()> m_questions;
    Rules m_rules = Rules::Wem;
    LineListEditor* m_editor;
    QPushButton* m_enter;
    QPushButton* m_cancel;
    QPushButton* m_delete;
    QPushButton* m_resolve;

private:
    void markLines();

    LineCheck m_check;
    QLineEdit* m_box;
    LineList* m_list;
    QPushButton* m_help;
    QString m_example;
};

} // namespace wem::app
