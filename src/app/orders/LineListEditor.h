// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text box and sorted list at the heart of the order, retreat and adjustment panels:
// one line is built in the box and entered into the list, which mirrors one of the game's
// sorted lists. Clicking a line copies it into the box for editing.

#include "game/Questions.h"
#include "model/SortedList.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;

namespace wem::app {

class LineListEditor : public QObject {
    Q_OBJECT
public:
    // The box and the list stay owned by their panel; `lines` is the game's list. A line
    // refused on Enter is explained through questions.
    LineListEditor(QLineEdit* box, QListWidget* list, SortedList& lines,
                   std::function<Questions&()> questions, QObject* parent);

    QString text() const;
    // Whether the box holds more than blanks.
    bool hasText() const;
    // The box text replaced or extended; the caret goes to its end and the focus to the box.
    void setText(const QString& text);
    void append(const QString& text);
    void clear();
    void focusBox();

    // The Enter rule. False (only the focus returns to the box, which keeps its text) when
    // the text has no ")" or could not be saved.
    bool enterLine();
    // Removes the selected line. False when the list is empty or nothing is selected.
    bool deleteSelected();
    // Shows the game's list again after it changed outside the panel.
    void showLines();
    // The row of the selected line, -1 for none.
    int selectedRow() const;
    // The line of the row gives way to `line`, entered as Enter enters it and selected; the
    // box is emptied, as after Enter.
    void replaceLine(int row, const std::string& line);

signals:
    // The list shows the game's lines anew: after Enter, Delete, a replacement or a change
    // outside the panel.
    void linesShown();

private:
    void lineClicked(int row);

    QLineEdit* m_box;
    QListWidget* m_list;
    SortedList& m_lines;
    std::function<Questions&()> m_questions;
};

} // namespace wem::app
